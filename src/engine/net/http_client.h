#pragma once

// The engine's door to HTTP. Requests go out at once and finish in the background; their replies reach
// the caller only from Pump(), which the frame loop calls on the main thread, so callbacks never race the
// caller's state.
//
// A reply is delivered at most once. It is dropped without a call when the request was cancelled or when
// the owner token given with it has expired (its screen closed, say); a request sent without an owner
// always delivers. A request whose owner ended still runs to its end, since an upload such as a save should
// still arrive; only its reply is dropped. A callback may send new requests, cancel others, or destroy
// whatever owned it.

#include <cstddef>
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/net/http_types.h"

namespace Velmo::Engine {

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Never calls onDone from inside Send: even a request that cannot be sent answers in a later Pump().
    virtual RequestId Send(HttpRequest request, std::function<void(HttpResponse)> onDone,
                           LifetimeToken owner = {}) = 0;
    // Its reply will not be delivered. Unknown or finished ids are ignored.
    virtual void Cancel(RequestId id) = 0;
    // Delivers the replies finished so far; one that finishes meanwhile waits for the next call.
    virtual void Pump() = 0;
    // Requests sent whose reply has not been delivered, dropped or cancelled yet.
    virtual std::size_t InFlight() const = 0;
};

}  // namespace Velmo::Engine
