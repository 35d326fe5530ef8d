#pragma once

// A cpp-httplib server on a free port of 127.0.0.1, serving from a thread of its own for one test. The port
// is known from construction, so routes can point at other servers before any of them serves.

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

#include "engine/net/test_certificate.h"

namespace Velmo::Testing {

class LoopbackServer {
public:
    // Plain http.
    LoopbackServer();
    // https with this certificate, which must outlive the server.
    explicit LoopbackServer(const TestCertificate& certificate);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Register every route before Serve().
    httplib::Server& Routes() { return *server_; }
    void Serve();

    int Port() const { return port_; }
    // The address of a path on this server, e.g. Url("/profile").
    std::string Url(std::string_view path) const;

private:
    void Bind();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace Velmo::Testing
