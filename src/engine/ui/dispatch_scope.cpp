#include "engine/ui/dispatch_scope.h"

#include <vector>

#include "engine/ui/element.h"

namespace Velmo::Engine {

namespace {

int depth = 0;

std::vector<std::unique_ptr<Element>>& Pending() {
    static std::vector<std::unique_ptr<Element>> pending;
    return pending;
}

}  // namespace

DispatchScope::DispatchScope() { ++depth; }

DispatchScope::~DispatchScope() {
    if (depth > 1) {
        --depth;
        return;
    }
    // Destructors of pending elements may remove more (a closing popup), so drain while still inside.
    auto& pending = Pending();
    while (!pending.empty()) {
        std::vector<std::unique_ptr<Element>> batch;
        batch.swap(pending);
        batch.clear();
    }
    --depth;
}

bool DispatchScope::Active() { return depth > 0; }

void DispatchScope::Dispose(std::unique_ptr<Element> element) {
    if (!element) return;
    if (depth > 0) {
        Pending().push_back(std::move(element));
    } else {
        element.reset();
    }
}

}  // namespace Velmo::Engine
