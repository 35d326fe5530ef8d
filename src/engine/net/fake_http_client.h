#pragma once

// An HttpClient that answers from a script, for tests of the layers above: it records every request and
// replies through a responder or by hand, with the same delivery rules as the real client.

#include <functional>
#include <optional>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/pending_replies.h"

namespace Velmo::Engine {

class FakeHttpClient final : public HttpClient {
public:
    // Sees each request as it is sent; a reply it gives comes with the next Pump(), nullopt leaves the
    // request waiting for Reply().
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    struct SentRequest {
        RequestId id = 0;
        HttpRequest request;
    };

    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    // Queues the reply to a waiting request for the next Pump(); ignored if it is not waiting.
    void Reply(RequestId id, HttpResponse response);
    // Every request sent so far, oldest first, cancelled ones included.
    const std::vector<SentRequest>& Sent() const { return sent_; }

    RequestId Send(HttpRequest request, std::function<void(HttpResponse)> onDone,
                   LifetimeToken owner = {}) override;
    void Cancel(RequestId id) override { pending_.Remove(id); }
    void Pump() override;
    std::size_t InFlight() const override { return pending_.Size(); }

private:
    PendingReplies pending_;
    PendingReplies::Finished ready_;
    std::vector<SentRequest> sent_;
    Responder responder_;
    RequestId lastId_ = 0;
};

}  // namespace Velmo::Engine
