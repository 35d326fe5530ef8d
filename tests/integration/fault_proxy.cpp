/*
 * Passes HTTP requests on to a target server and spoils chosen ones. A request reaches
 * State::Handle on a library thread, where Take records it and pops the next fault armed for its
 * route; Handle then forwards, delays, cuts, replaces or corrupts, and last of all closes the
 * listener if a refusal was armed. The test's thread arms faults and reads records through
 * FaultProxy meanwhile, so both sides share State under one mutex. Closing the listener leaves its
 * thread unjoined until Listen or the destructor calls Stop.
 */
#include "fault_proxy.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Velmo::Testing {
namespace {

// Shuts the proxy's side of the connection from `remotePort`: the client sees the connection end without a
// byte of answer. The library keeps the descriptor and closes it in its own time.
void CutConnection(int localPort, int remotePort) {
    // Looks for the connection among the process's open descriptors, by its pair of ports. Plain
    // files and listening sockets drop out because one of the two calls fails on them.
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        // When the client runs in the same process, its own end has the ports the other way round:
        // with the proxy on 40000 and the client on 51000, only the descriptor with local 40000
        // and peer 51000 matches.
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != localPort ||
            ntohs(peer.sin_port) != remotePort)
            continue;
        ::shutdown(fd, SHUT_RDWR);
        return;
    }
}

}  // namespace

struct FaultProxy::State {
    std::string target;
    // Zero until the first Start binds a free port, then kept so that a reopened listener has the
    // same URL.
    int port = 0;

    std::mutex mutex;
    std::condition_variable wake;
    bool closing = false;
    // First in, first out for each route: two faults armed for one route hit its next two
    // requests.
    std::map<std::string, std::deque<Fault>> faults;
    std::set<std::string> refuseAfter;
    std::vector<std::string> received;
    std::set<std::string> tokens;
    // False from the moment the listener is told to close until Listen opens it again.
    bool listening = false;

    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

    Fault Take(const httplib::Request& request, const std::string& route) {
        std::lock_guard lock(mutex);
        received.push_back(route);
        const std::string authorization = request.get_header_value("Authorization");
        if (authorization.rfind("Bearer ", 0) == 0) tokens.insert(authorization.substr(7));
        auto found = faults.find(route);
        // A drained queue stays in the map, so an empty one also means no fault; the default Fault
        // has kind None.
        if (found == faults.end() || found->second.empty()) return {};
        Fault fault = std::move(found->second.front());
        found->second.pop_front();
        return fault;
    }

    // What the server would answer, or the proxy's own manifest.
    void Forward(const httplib::Request& request, httplib::Response& response) {
        // Answered here so that a client following apiUrl sends its later calls through the proxy
        // instead of straight to the target.
        if (request.method == "GET" && request.path == "/endpoint.json") {
            response.status = 200;
            response.set_content(R"({"apiUrl":")" + BaseUrl() + R"(","status":"ok"})", "application/json");
            return;
        }
        httplib::Client client(target);
        client.set_read_timeout(30, 0);
        httplib::Headers headers;
        for (const char* name : {"Authorization", "Content-Type"}) {
            if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
        }
        const std::string type = request.get_header_value("Content-Type");
        httplib::Result result = request.method == "GET" ? client.Get(request.path, headers)
                                 : request.method == "PUT"
                                     ? client.Put(request.path, headers, request.body, type)
                                     : client.Post(request.path, headers, request.body, type);
        // Empty only when no HTTP answer came back; an error status such as 500 from the target is
        // still a result and is passed on below.
        if (!result) {
            response.status = 502;
            response.set_content(R"({"message":"Servidor fora do ar."})", "application/json");
            return;
        }
        response.status = result->status;
        response.set_content(result->body, result->get_header_value("Content-Type"));
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::string route = request.method + " " + request.path;
        const Fault fault = Take(request, route);
        switch (fault.kind) {
            case Fault::Kind::None:
                Forward(request, response);
                break;
            case Fault::Kind::Delay: {
                Forward(request, response);
                std::unique_lock lock(mutex);
                // The wait releases the mutex, so other requests go on meanwhile, and `closing`
                // ends it early when the proxy is destroyed.
                wake.wait_for(lock, std::chrono::duration<double>(fault.delaySeconds),
                              [this] { return closing; });
                break;
            }
            case Fault::Kind::LoseReply:
                Forward(request, response);
                // Must come before the handler returns, because the library writes the answer
                // after that.
                CutConnection(port, request.remote_port);
                break;
            case Fault::Kind::Replace:
                response.status = fault.status;
                response.set_content(fault.body, "application/json");
                break;
            case Fault::Kind::Corrupt:
                Forward(request, response);
                // Replaces the body and leaves the status that Forward set.
                response.set_content("{\"version\": tr\xC3\x28ue <html>", "application/json");
                break;
        }
        std::lock_guard lock(mutex);
        // Erasing makes the refusal work once. The listener is stopped but not joined here: its
        // thread waits for running handlers, this one included, so a join would never end.
        if (refuseAfter.erase(route) > 0) {
            listening = false;
            server->stop();
        }
    }

    void Start() {
        server = std::make_unique<httplib::Server>();
        server->set_keep_alive_max_count(1);
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        server->Get(".*", handler);
        server->Put(".*", handler);
        server->Post(".*", handler);
        if (port == 0) {
            port = server->bind_to_any_port("127.0.0.1");
        } else {
            server->bind_to_port("127.0.0.1", port);
        }
        // The thread holds a raw pointer, so the server must outlive it; Stop joins before it
        // resets.
        thread = std::thread([server = server.get()] { server->listen_after_bind(); });
        // Until then stop() would find nothing to stop.
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(mutex);
        listening = true;
    }

    // Call it without holding the mutex: handlers still running take it before they finish, and
    // the join waits for them. It also suits a listener that was already told to close, whose
    // thread is still to be joined.
    void Stop() {
        if (!server) return;
        server->stop();
        thread.join();
        server.reset();
    }
};

FaultProxy::FaultProxy(std::string targetBaseUrl) : state_(std::make_shared<State>()) {
    // A write to a cut connection must fail, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    state_->target = std::move(targetBaseUrl);
    state_->Start();
}

FaultProxy::~FaultProxy() {
    {
        std::lock_guard lock(state_->mutex);
        // Set before Stop, or the join would wait out a running Delay, all seven seconds of one
        // armed with 7.0.
        state_->closing = true;
    }
    state_->wake.notify_all();
    state_->Stop();
}

std::string FaultProxy::BaseUrl() const { return state_->BaseUrl(); }

void FaultProxy::Arm(const std::string& route, Fault fault) {
    std::lock_guard lock(state_->mutex);
    state_->faults[route].push_back(std::move(fault));
}

void FaultProxy::RefuseAfter(const std::string& route) {
    std::lock_guard lock(state_->mutex);
    state_->refuseAfter.insert(route);
}

// A fault already taken by a running request still plays out, and a closed listener stays closed.
void FaultProxy::Disarm() {
    std::lock_guard lock(state_->mutex);
    state_->faults.clear();
    state_->refuseAfter.clear();
}

void FaultProxy::StopListening() {
    std::lock_guard lock(state_->mutex);
    state_->listening = false;
    state_->server->stop();
}

void FaultProxy::Listen() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->listening) return;
    }
    // Joins the listening thread, which ends once its last request is answered.
    state_->Stop();
    state_->Start();
}

bool FaultProxy::IsListening() const {
    std::lock_guard lock(state_->mutex);
    return state_->listening;
}

std::vector<std::string> FaultProxy::Received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

}  // namespace Velmo::Testing

namespace Velmo::Testing {

// The tokens come in the set's sorted order, not in order of arrival.
std::vector<std::string> FaultProxy::Tokens() const {
    std::lock_guard lock(state_->mutex);
    return {state_->tokens.begin(), state_->tokens.end()};
}

}  // namespace Velmo::Testing
