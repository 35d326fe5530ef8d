#include "engine/net/loopback_server.h"

#include <chrono>

#include <gtest/gtest.h>

namespace Velmo::Testing {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") { Bind(); }

LoopbackServer::LoopbackServer(const TestCertificate& certificate)
    : server_(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key())),
      scheme_("https") {
    EXPECT_TRUE(server_->is_valid());
    Bind();
}

void LoopbackServer::Bind() {
    server_->set_tcp_nodelay(true);
    port_ = server_->bind_to_any_port("127.0.0.1");
    EXPECT_GT(port_, 0);
}

void LoopbackServer::Serve() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is lost on a server that is not running yet, so wait for it to be.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(server_->is_running());
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace Velmo::Testing
