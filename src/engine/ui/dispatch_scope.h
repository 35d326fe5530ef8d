#pragma once

// Holds back the destruction of removed elements while events or timers are being handled.
//
// A click handler may clear the page that holds its own button. The button's code is still on the stack
// then, so an element removed inside a dispatch only has its lifetime ended (weak handles, timers and focus
// let go of it at once) and is destroyed when the outermost scope closes. Outside any scope, removal
// destroys at once. The toolkit runs on one thread.

#include <memory>

namespace Velmo::Engine {

class Element;

class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    static bool Active();
    // Destroys now, or when the outermost scope closes.
    static void Dispose(std::unique_ptr<Element> element);
};

}  // namespace Velmo::Engine
