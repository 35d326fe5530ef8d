#pragma once

// The HttpClient of the running game, on libcurl's multi interface.
//
// Everything curl does happens on a worker thread of the client's own: a single curl call was seen to block
// for 25 ms, far too long for a frame. Send and Cancel only queue a command and wake the worker; finished
// replies wait under a lock until Pump() hands them over on the main thread. Connections are kept alive and
// reused between requests to the same server.
//
// Certificates and host names are always verified. Only http and https are spoken, redirects are followed
// by the rules of redirect_policy.h, and reply bodies are bounded.

#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "engine/net/pending_replies.h"

namespace Velmo::Engine {

struct CurlHttpClientOptions {
    // PEM certificate authorities to trust instead of the system store, for a server with a private
    // authority. Verification of the chain and of the host name stays on either way.
    std::string caBundlePem;
    // Longest wait for a connection, within each request's own time-out.
    double connectTimeoutSeconds = 10.0;
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpClientOptions options = {});
    // Abandons whatever is in flight (no callback is called) and joins the worker.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId Send(HttpRequest request, std::function<void(HttpResponse)> onDone,
                   LifetimeToken owner = {}) override;
    void Cancel(RequestId id) override;
    void Pump() override;
    std::size_t InFlight() const override { return pending_.Size(); }

private:
    class Worker;

    // Declared first so it is destroyed last: the worker stops before any callback goes away.
    PendingReplies pending_;
    std::unique_ptr<Worker> worker_;
    RequestId lastId_ = 0;
};

}  // namespace Velmo::Engine
