/*
 * Answers requests from a script: Send registers and records each one, Reply queues an answer, and
 * Pump hands the queue to PendingReplies.
 */
#include "engine/net/fake_http_client.h"

#include <utility>

namespace Velmo::Engine {

void FakeHttpClient::Reply(RequestId id, HttpResponse response) {
    if (pending_.Contains(id)) ready_.emplace_back(id, std::move(response));
}

RequestId FakeHttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone,
                               LifetimeToken owner) {
    const RequestId id = ++lastId_;
    // Added before the responder runs, since Reply ignores an id that is not waiting.
    pending_.Add(id, std::move(onDone), std::move(owner));
    sent_.push_back({id, request});
    if (responder_) {
        if (std::optional<HttpResponse> reply = responder_(sent_.back().request))
            Reply(id, std::move(*reply));
    }
    return id;
}

// The queue is emptied before delivery, so a reply queued by a callback waits for the next Pump.
void FakeHttpClient::Pump() { pending_.Deliver(std::exchange(ready_, {})); }

}  // namespace Velmo::Engine
