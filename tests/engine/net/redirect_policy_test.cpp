#include "engine/net/redirect_policy.h"

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(RedirectPolicy, FollowsOnlyToTheSameOriginOrUpToHttps) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"http://a.test/x", "/y", true},
        {"http://a.test/x/y", "../z?q=1", true},
        {"http://a.test/x", "http://A.TEST/y", true},
        {"http://a.test/x", "http://a.test:80/y", true},
        {"https://a.test/x", "https://a.test:443/y", true},
        {"http://a.test/x", "https://a.test/y", true},
        {"http://a.test:8080/x", "https://a.test:8443/y", true},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/y", true},
        {"https://a.test/x", "http://a.test/y", false},
        {"http://a.test:8080/x", "http://a.test:8081/y", false},
        {"https://a.test/x", "https://a.test:444/y", false},
        {"http://a.test/x", "http://b.test/y", false},
        {"http://a.test/x", "https://b.test/y", false},
        {"http://a.test/x", "//b.test/y", false},
        {"http://a.test/x", "http://a.test.b.test/y", false},
        {"http://127.0.0.1:8080/x", "http://localhost:8080/y", false},
        {"http://a.test/x", "ftp://a.test/y", false},
        {"http://a.test/x", "file:///etc/passwd", false},
        {"http://a.test/x", "http://user:secret@a.test/y", false},
        {"http://a.test/x", "http://[::1/", false},
    };
    HttpRequest request;
    for (const Case& c : cases) {
        request.url = c.from;
        Result<HttpRequest> next = FollowRedirect(request, 302, c.to);
        EXPECT_EQ(next.Ok(), c.allowed) << c.from << " -> " << c.to;
        if (!next) {
            EXPECT_EQ(next.Error(), "redirect refused");
        }
    }
}

TEST(RedirectPolicy, ResolvesTheLocationAgainstTheCurrentAddress) {
    HttpRequest request;
    request.url = "http://a.test:8080/api/v1/session?x=1";
    Result<HttpRequest> next = FollowRedirect(request, 307, "../v2/session");
    ASSERT_TRUE(next.Ok());
    EXPECT_EQ(next->url, "http://a.test:8080/api/v2/session");
    EXPECT_FALSE(FollowRedirect(request, 200, "/elsewhere").Ok());
}

TEST(RedirectPolicy, RewritesTheMethodAsBrowsersDo) {
    struct Case {
        HttpMethod method;
        long status;
        HttpMethod expected;
    };
    const Case cases[] = {
        {HttpMethod::Post, 301, HttpMethod::Get}, {HttpMethod::Post, 302, HttpMethod::Get},
        {HttpMethod::Post, 303, HttpMethod::Get}, {HttpMethod::Put, 303, HttpMethod::Get},
        {HttpMethod::Get, 303, HttpMethod::Get},  {HttpMethod::Put, 301, HttpMethod::Put},
        {HttpMethod::Put, 302, HttpMethod::Put},  {HttpMethod::Post, 307, HttpMethod::Post},
        {HttpMethod::Put, 308, HttpMethod::Put},  {HttpMethod::Post, 308, HttpMethod::Post},
    };
    for (const Case& c : cases) {
        HttpRequest request;
        request.method = c.method;
        request.url = "https://a.test/save";
        if (c.method != HttpMethod::Get) request.body = R"({"gold":12})";
        request.headers = {{"Authorization", "Bearer t"}, {"content-type", "application/json"}};
        Result<HttpRequest> next = FollowRedirect(request, c.status, "/saves/1");
        ASSERT_TRUE(next.Ok());
        const bool rewritten = c.expected != c.method;
        EXPECT_EQ(next->method, c.expected) << c.status;
        EXPECT_EQ(next->body.empty(), rewritten || c.method == HttpMethod::Get) << c.status;
        // The credentials go along (same origin); a body's type does not outlive the body.
        EXPECT_EQ(next->headers.size(), rewritten ? 1u : 2u) << c.status;
        EXPECT_EQ(next->headers.front().first, "Authorization");
    }
}

}  // namespace
}  // namespace Velmo::Engine
