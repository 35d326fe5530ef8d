#pragma once

// An HTTP server between the game's client and a real server, for the faults a real server cannot be
// told to make. It serves its own manifest, naming itself as the API, and forwards every other request
// to the server; a fault given ahead for the next request to a route ("PUT /api/save") is applied to that
// one request instead: the answer is replaced, corrupted, delayed past any time-out or never sent (the
// connection is cut), before or after the server has handled the request. It can also stop listening
// right after answering a request, so that the client's next connection is refused, and listen again on
// the same port.
//
// Every connection carries one request, so a cut or a refusal hits exactly the request it is meant for.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmo::Testing {

struct Fault {
    enum class Kind {
        None,
        Delay,      // the answer comes after `delaySeconds`, which should pass the client's time-out
        LoseReply,  // the server handles the request, then the connection is cut without an answer
        Replace,    // the server never sees the request; `status` and `body` are answered instead
        Corrupt,    // the server handles the request; its status comes back with a body that is no JSON
    };
    Kind kind = Kind::None;
    int status = 0;
    std::string body;
    double delaySeconds = 0.0;
};

class FaultProxy {
public:
    // Forwards to the server at `targetBaseUrl` ("http://127.0.0.1:PORT"); listens on a free port.
    explicit FaultProxy(std::string targetBaseUrl);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    std::string BaseUrl() const;
    std::string ManifestUrl() const { return BaseUrl() + "/endpoint.json"; }

    // For the next request to `route` ("METHOD /path").
    void Arm(const std::string& route, Fault fault);
    // Closes the listener while answering the next request to `route`, so the request after it is refused.
    void RefuseAfter(const std::string& route);
    // Forgets every fault and refusal armed and not yet used.
    void Disarm();
    // Closes the listener now: every connection is refused until Listen.
    void StopListening();
    // Listens again on the same port; nothing while listening.
    void Listen();
    // False once the listener was told to close (now, or after a refused route's request) until Listen.
    bool IsListening() const;
    // Routes of the requests received, in order.
    std::vector<std::string> Received() const;
    // The bearer tokens the requests carried, each once.
    std::vector<std::string> Tokens() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Velmo::Testing
