/*
 * Runs the curl-based HTTP client against real servers on the loopback interface and checks what
 * its callbacks receive. The fixture starts a plain server, a second plain one on another port and
 * an https one, whose routes echo requests, delay, send large bodies or redirect. Requests are
 * sent with a callback, and Pump must then be called repeatedly for replies to arrive; Fetch wraps
 * this into one blocking call, while the tests on cancelling and lifetime pump by hand. Failures
 * come back as short error texts in the response, which the tests compare word for word.
 */
#include "engine/net/curl_http_client.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/loopback_server.h"
#include "engine/net/redirect_policy.h"
#include "engine/net/test_certificate.h"

namespace Velmo::Engine {
namespace {

using Testing::LoopbackServer;
using Testing::TestCertificate;

// The limit on waiting for a reply. It only has to be far longer than a healthy run takes, so that
// a lost reply ends in a failed test rather than a hang.
constexpr auto kDeadline = std::chrono::seconds(10);
// Request sends this value and the profile route compares against it, so a reply of 200 from that
// route proves the header arrived unchanged.
constexpr const char* kToken = "Bearer s3cret";
constexpr const char* kProfile = R"({"name":"Arin","level":7})";

// Pumps until `done` holds; false if the generous deadline passed first.
template <typename Done>
bool PumpUntil(HttpClient& client, Done done) {
    // The steady clock isn't moved by changes to the system time, so the deadline can't be cut
    // short or stretched by them.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Pump();
        // The short sleep leaves processor time to the server threads that have to produce the
        // answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Turns the callback interface into a blocking call: the callback stores the reply, and pumping
// goes on until it is there. The request is taken by value, so callers can pass a variable and
// keep their own copy.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> reply;
    client.Send(std::move(request), [&](HttpResponse response) { reply = std::move(response); });
    if (!PumpUntil(client, [&] { return reply.has_value(); })) {
        // ADD_FAILURE records the failure and goes on. The ASSERT macros return without a value
        // and so can't be used in a function that returns a response.
        ADD_FAILURE() << "no reply in time";
        return {};
    }
    return *reply;
}

HttpRequest Request(HttpMethod method, std::string url, std::string body = {}) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.body = std::move(body);
    // Both headers go on every request built here, GET included, which is why a plain GET to the
    // echo route reports a content type. Tests that need other headers clear or extend this list.
    request.headers = {{"Authorization", kToken}, {"Content-Type", "application/json"}};
    return request;
}

HttpRequest Get(std::string url) { return Request(HttpMethod::Get, std::move(url)); }

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
    }
    // Reached only for a value outside the three methods. Without a default label in the switch,
    // compilers can warn when a method is added to the enum but not here.
    return "?";
}

// A plain server with the routes below, a second plain one on another port that counts what reaches it,
// and an https one with a certificate made for 127.0.0.1 (trusted only by a client told to trust it).
class CurlHttpClientTest : public testing::Test {
protected:
    // Routes are registered on all three servers first and Serve is called last, so no request can
    // meet a half-filled table or change it while it is being read.
    CurlHttpClientTest() : certificate_("IP:127.0.0.1"), secure_(certificate_) {
        AddProfile(plain_);
        AddProfile(secure_);
        auto& routes = plain_.Routes();
        // Writes method, body and content type into one line so that a test can see which of them
        // survived. A GET without body or content type gives "GET  []", with two spaces around the
        // empty body.
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                request.method + " " + request.body + " [" + request.get_header_value("Content-Type") + "]",
                "text/plain");
        };
        routes.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the 0.3 seconds the timeout test allows, and long enough for a request
            // to be still running while other tests cancel it or shut the client down.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            response.set_content("late", "text/plain");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // set_content announces the length in a header, so the client could refuse this reply
            // before reading the body.
            response.set_content(std::string(kBigSize, 'x'), "application/octet-stream");
        });
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            // A chunked reply carries no total length in advance, so here the limit can only be
            // noticed while the data comes in.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](std::size_t, httplib::DataSink& sink) {
                                                      const std::string piece(kBigSize / 8, 'x');
                                                      // Eight pieces of 65536 / 8 = 8192 bytes add up to
                                                      // exactly kBigSize, the same size as the other
                                                      // route.
                                                      for (int i = 0; i < 8; ++i)
                                                          sink.write(piece.data(), piece.size());
                                                      sink.done();
                                                      return true;
                                                  });
        });
        Redirect(plain_, "/to-profile", "/profile", 302);
        Redirect(plain_, "/see-other", "/echo", 303);
        Redirect(plain_, "/moved", "/echo", 301);
        Redirect(plain_, "/temporary", "/echo", 307);
        Redirect(plain_, "/permanent", "/echo", 308);
        // The redirect addresses are put together before the servers start serving, so a server
        // must know its port from construction on.
        Redirect(plain_, "/to-other-port", other_.Url("/profile"), 302);
        // Same port but another host name. It would reach this very server, so refusing it depends
        // on comparing the names and not on where they lead.
        Redirect(plain_, "/to-other-host", "http://localhost:" + std::to_string(plain_.Port()) + "/profile",
                 302);
        Redirect(plain_, "/to-https", secure_.Url("/profile"), 301);
        Redirect(secure_, "/to-http", plain_.Url("/profile"), 302);
        routes.Get("/loop", [this](const httplib::Request&, httplib::Response& response) {
            // Handlers run on the server's threads while the test reads the counters on its own,
            // hence the atomics.
            ++loopHits_;
            response.set_redirect("/loop", 302);
        });
        // Unlike the other profile routes, this one doesn't ask for the token, so a request that
        // gets through is counted and answered whatever it carries.
        other_.Routes().Get("/profile", [this](const httplib::Request&, httplib::Response& response) {
            ++otherHits_;
            response.set_content(kProfile, "application/json");
        });
        plain_.Serve();
        other_.Serve();
        secure_.Serve();
    }

    static void AddProfile(LoopbackServer& server) {
        server.Routes().Get("/profile", [](const httplib::Request& request, httplib::Response& response) {
            // Answers 401 unless the token matches, which also shows whether it was passed along
            // after a redirect.
            if (request.get_header_value("Authorization") != kToken) {
                response.status = 401;
                response.set_content(R"({"error":"unauthorized"})", "application/json");
                return;
            }
            response.set_content(kProfile, "application/json");
        });
    }

    static void Redirect(LoopbackServer& server, const std::string& path, std::string target, int status) {
        // Target and status are captured by value because the handler is called long after this
        // function has returned.
        auto handler = [target, status](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(target, status);
        };
        // The route is registered for the three methods, so that the first hop works for each of
        // them and the method of the second hop is the client's own choice.
        server.Routes().Get(path, handler).Post(path, handler).Put(path, handler);
    }

    // Trusts the fixture's certificate through the given PEM text. The client is built directly in
    // the caller's variable, so it needs no copy or move.
    CurlHttpClient TrustingClient() const { return CurlHttpClient({.caBundlePem = certificate_.Pem()}); }

    static constexpr std::size_t kBigSize = 64 * 1024;

    // Has to stand before secure_: members are built in the order of their declaration, and the
    // https server is made from this certificate.
    TestCertificate certificate_;
    LoopbackServer plain_;
    LoopbackServer other_;
    LoopbackServer secure_;
    std::atomic<int> loopHits_ = 0;
    std::atomic<int> otherHits_ = 0;
};

TEST_F(CurlHttpClientTest, DeliversStatusBodyAndTypeForSuccessAndClientErrors) {
    CurlHttpClient client;
    HttpResponse ok = Fetch(client, Get(plain_.Url("/profile")));
    EXPECT_TRUE(ok.TransportOk()) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, kProfile);
    EXPECT_EQ(ok.contentType, "application/json");

    HttpRequest anonymous = Get(plain_.Url("/profile"));
    // Removes the token along with the content type. The resulting 401 is a complete HTTP
    // exchange, so it counts as transport success and its body is delivered as usual.
    anonymous.headers.clear();
    HttpResponse refused = Fetch(client, anonymous);
    EXPECT_TRUE(refused.TransportOk()) << refused.error;
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.body, R"({"error":"unauthorized"})");

    HttpResponse missing = Fetch(client, Get(plain_.Url("/nowhere")));
    EXPECT_TRUE(missing.TransportOk());
    EXPECT_EQ(missing.status, 404);
}

TEST_F(CurlHttpClientTest, SendsMethodAndBody) {
    CurlHttpClient client;
    EXPECT_EQ(Fetch(client, Request(HttpMethod::Post, plain_.Url("/echo"), "{\"a\":1}")).body,
              "POST {\"a\":1} [application/json]");
    EXPECT_EQ(Fetch(client, Request(HttpMethod::Put, plain_.Url("/echo"), "{}")).body,
              "PUT {} [application/json]");
    // Large enough that curl would otherwise wait for "100 Continue".
    const std::string large(2 * 1024 * 1024, 'b');
    HttpResponse echoed = Fetch(client, Request(HttpMethod::Post, plain_.Url("/echo"), large));
    // The two megabytes come back inside the echo's frame of 24 characters, 2097152 + 24 in total.
    // The default limit on reply size has to leave room for that.
    EXPECT_EQ(echoed.body.size(), large.size() + std::string("POST  [application/json]").size());
}

TEST_F(CurlHttpClientTest, TransportFailuresAreShortErrors) {
    CurlHttpClient client;

    HttpRequest slow = Get(plain_.Url("/slow"));
    // The route needs 0.7 seconds, so the limit strikes while the server is still waiting, before
    // a status has arrived.
    slow.timeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    HttpResponse late = Fetch(client, slow);
    EXPECT_EQ(late.error, "timed out");
    EXPECT_EQ(late.status, 0);
    EXPECT_TRUE(late.body.empty());
    // A loose bound, to leave room for a busy machine, but below the ten seconds of kDeadline, so
    // it tells a real timeout from a wait that merely ended.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // A socket that is bound but never listens: the port is ours, and a connection to it is refused.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the zeroed address is 0, which asks the system to pick a free one; getsockname
    // then reports which it was, in network byte order.
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string closed = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/profile";
    // The socket stays open until the fetch is over. Closed earlier, its port could be taken by
    // another program and the connection might succeed.
    HttpResponse refused = Fetch(client, Get(closed));
    ::close(socket);
    EXPECT_EQ(refused.error, "connection refused");
    EXPECT_EQ(refused.status, 0);
}

TEST_F(CurlHttpClientTest, RequestsThatCannotBeSentFailWithoutATransfer) {
    CurlHttpClient client;
    struct Case {
        std::string url;
        std::pair<std::string, std::string> header;
        const char* error;
    };
    // Each case has one thing wrong, and the rest is valid. Port 99999 lies above the highest
    // possible 65535. The line break inside the token would otherwise start a header line of its
    // own, and a header name may not contain a space.
    const Case cases[] = {
        {"ftp://127.0.0.1/file", {"Accept", "*/*"}, "address not allowed"},
        {"file:///etc/passwd", {"Accept", "*/*"}, "address not allowed"},
        {"http://127.0.0.1:99999/", {"Accept", "*/*"}, "bad address"},
        {plain_.Url("/profile"),
         {"Authorization", std::string(kToken) + "\r\nX-Injected: 1"},
         "bad request header"},
        {plain_.Url("/profile"), {"Bad Name", "1"}, "bad request header"},
    };
    for (const Case& c : cases) {
        HttpRequest request = Get(c.url);
        // The header is added to the two that Request already sets, so the injected case holds a
        // valid Authorization header as well as the broken one.
        request.headers.push_back(c.header);
        HttpResponse response = Fetch(client, request);
        EXPECT_EQ(response.error, c.error) << c.url;
        EXPECT_EQ(response.status, 0);
    }
}

TEST_F(CurlHttpClientTest, CertificatesAndHostNamesAreVerified) {
    // Built without a certificate bundle of its own, so nothing vouches for the certificate made
    // for this test.
    CurlHttpClient untrusting;
    HttpResponse unknown = Fetch(untrusting, Get(secure_.Url("/profile")));
    EXPECT_EQ(unknown.error, "certificate not trusted");
    EXPECT_EQ(unknown.status, 0);

    CurlHttpClient trusting = TrustingClient();
    HttpResponse known = Fetch(trusting, Get(secure_.Url("/profile")));
    EXPECT_TRUE(known.TransportOk()) << known.error;
    EXPECT_EQ(known.body, kProfile);

    // A trusted certificate made for another name is still refused.
    HttpResponse misnamed =
        Fetch(trusting, Get("https://localhost:" + std::to_string(secure_.Port()) + "/profile"));
    // The certificate names only the address 127.0.0.1. The error text is the same as for an
    // unknown issuer, so callers can't tell the two apart by it.
    EXPECT_EQ(misnamed.error, "certificate not trusted");
}

TEST_F(CurlHttpClientTest, RepliesAreBounded) {
    CurlHttpClient client;
    struct Case {
        const char* path;
        std::size_t limit;
        bool fits;
    };
    // The limit is inclusive: 65536 bytes pass a limit of 65536 and fail one of 65535. With a
    // limit of 100 the very first piece of 8192 bytes is already too much.
    const Case cases[] = {
        {"/big", kBigSize, true},         {"/big", kBigSize - 1, false},
        {"/big-chunked", kBigSize, true}, {"/big-chunked", kBigSize - 1, false},
        {"/big-chunked", 100, false},
    };
    for (const Case& c : cases) {
        HttpRequest request = Get(plain_.Url(c.path));
        request.maxResponseBytes = c.limit;
        HttpResponse response = Fetch(client, request);
        if (c.fits) {
            EXPECT_TRUE(response.TransportOk()) << c.path << ": " << response.error;
            EXPECT_EQ(response.body.size(), kBigSize);
        } else {
            EXPECT_EQ(response.error, "reply too large") << c.path << " " << c.limit;
            // What arrived before the limit was hit is thrown away, so a caller can't mistake a
            // cut-off body for a whole one.
            EXPECT_TRUE(response.body.empty());
        }
    }
}

TEST_F(CurlHttpClientTest, FollowsRedirectsWithinTheOrigin) {
    CurlHttpClient client;
    // The token goes along, or the profile would answer 401.
    HttpResponse profile = Fetch(client, Get(plain_.Url("/to-profile")));
    EXPECT_EQ(profile.status, 200) << profile.error;
    EXPECT_EQ(profile.body, kProfile);

    struct Case {
        HttpMethod method;
        const char* path;
        const char* echoed;
    };
    // After 303 the next request is a GET whatever came before, while 301 turns only POST into GET
    // and leaves PUT alone. 307 and 308 keep method and body. Where the method changes to GET, the
    // body and its content type go too, hence the empty brackets.
    const Case cases[] = {
        {HttpMethod::Post, "/see-other", "GET  []"},
        {HttpMethod::Put, "/see-other", "GET  []"},
        {HttpMethod::Post, "/moved", "GET  []"},
        {HttpMethod::Put, "/moved", "PUT {\"hp\":3} [application/json]"},
        {HttpMethod::Post, "/temporary", "POST {\"hp\":3} [application/json]"},
        {HttpMethod::Put, "/permanent", "PUT {\"hp\":3} [application/json]"},
    };
    for (const Case& c : cases) {
        HttpResponse response = Fetch(client, Request(c.method, plain_.Url(c.path), "{\"hp\":3}"));
        EXPECT_EQ(response.status, 200) << MethodName(c.method) << " " << c.path << ": " << response.error;
        EXPECT_EQ(response.body, c.echoed) << MethodName(c.method) << " " << c.path;
    }

    // Going from http to https is allowed although the port changes as well. The certificate error
    // proves that the client did connect to the new address.
    HttpResponse upgraded = Fetch(client, Get(plain_.Url("/to-https")));
    EXPECT_EQ(upgraded.error, "certificate not trusted");  // followed, then verified
    CurlHttpClient trusting = TrustingClient();
    HttpResponse secured = Fetch(trusting, Get(plain_.Url("/to-https")));
    // The https profile asks for the token as well, so 200 shows that it was carried along on this
    // step.
    EXPECT_EQ(secured.status, 200) << secured.error;
    EXPECT_EQ(secured.body, kProfile);
}

TEST_F(CurlHttpClientTest, RefusesRedirectsThatWouldCarryTheTokenElsewhere) {
    // A trusting client is needed for the third address: otherwise the certificate would fail
    // first and the redirect down to http would not be reached.
    CurlHttpClient client = TrustingClient();
    for (const std::string& url :
         {plain_.Url("/to-other-port"), plain_.Url("/to-other-host"), secure_.Url("/to-http")}) {
        HttpResponse response = Fetch(client, Request(HttpMethod::Post, url, "{\"password\":\"x\"}"));
        EXPECT_EQ(response.error, "redirect refused") << url;
        // The status of the refused redirect is kept beside the error, so a status other than 0
        // doesn't by itself mean success.
        EXPECT_EQ(response.status, 302);
        EXPECT_TRUE(response.body.empty());
    }
    // Checks on the receiving side that the request never reached the other port, not merely that
    // an error was reported.
    EXPECT_EQ(otherHits_, 0);

    HttpResponse looping = Fetch(client, Get(plain_.Url("/loop")));
    EXPECT_EQ(looping.error, "too many redirects");
    // One hit for the request itself and one for each redirect followed; the client gives up on
    // the answer that would need one more.
    EXPECT_EQ(loopHits_, 1 + kMaxRedirects);
}

TEST_F(CurlHttpClientTest, DropsRepliesOfEndedOwnersAndCancelledRequests) {
    CurlHttpClient client;
    int dropped = 0;
    int delivered = 0;
    auto owner = std::make_unique<Lifetime>();
    client.Send(
        Get(plain_.Url("/profile")), [&](HttpResponse) { ++dropped; }, owner->Token());
    const RequestId cancelled = client.Send(Get(plain_.Url("/slow")), [&](HttpResponse) { ++dropped; });
    client.Send(Get(plain_.Url("/profile")), [&](HttpResponse) { ++delivered; });
    // The owner ends before the first Pump, so its reply arrives only when nobody is left to
    // receive it.
    owner.reset();
    client.Cancel(cancelled);
    // Cancelling again, or with an id that isn't in flight, must do nothing and leave the other
    // requests alone.
    client.Cancel(cancelled);
    client.Cancel(12345);
    // Of three requests the cancelled one is gone from the count at once. The one whose owner has
    // ended still counts until its transfer is over.
    EXPECT_EQ(client.InFlight(), 2u);
    // Waits for the count and not for the delivered reply, so that the ownerless request has also
    // finished by the time dropped is checked.
    ASSERT_TRUE(PumpUntil(client, [&] { return client.InFlight() == 0; }));
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(CurlHttpClientTest, CallbacksMayChainRequestsAndDestroyTheClient) {
    auto client = std::make_unique<CurlHttpClient>();
    std::string seen;
    client->Send(Get(plain_.Url("/profile")), [&](HttpResponse first) {
        seen = first.body;
        // Sent from inside a callback, while Pump is still running, so the client must accept new
        // requests at that point.
        client->Send(Get(plain_.Url("/echo")), [&](HttpResponse second) {
            seen += " then " + second.body;
            // Destroys the client from within its own Pump. After a callback returns, Pump must
            // therefore not touch the client unless it knows that it still exists.
            client.reset();
        });
    });
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    // PumpUntil holds a reference to the client and would go on using it after the reset. This
    // loop checks the pointer before each Pump instead.
    while (client && std::chrono::steady_clock::now() < deadline) {
        client->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(seen, std::string(kProfile) + " then GET  [application/json]");
}

TEST_F(CurlHttpClientTest, ShutsDownWithRequestsInFlight) {
    // Declared outside the block, so that the counter outlives the client and a late callback
    // would still be counted.
    int calls = 0;
    {
        CurlHttpClient client;
        client.Send(Get(plain_.Url("/slow")), [&](HttpResponse) { ++calls; });
        client.Send(Get(plain_.Url("/profile")), [&](HttpResponse) { ++calls; });
        // A single Pump sets things going, and the client is then destroyed while the slow route
        // is still sleeping. Destruction must not run the callbacks of unfinished requests.
        client.Pump();
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Velmo::Engine
