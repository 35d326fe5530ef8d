// The delivery rules every HttpClient keeps, shown on the scripted client that shares them with the real one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/fake_http_client.h"

namespace Velmo::Engine {
namespace {

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpResponse Ok(std::string body) {
    HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

TEST(ReplyDelivery, RepliesComeOnlyFromPumpAndOnlyOnce) {
    FakeHttpClient client;
    client.SetResponder([](const HttpRequest& request) { return Ok("for " + request.url); });
    std::vector<std::string> got;
    const RequestId first = client.Send(Get("/a"), [&](HttpResponse r) { got.push_back(r.body); });
    client.Send(Get("/b"), [&](HttpResponse r) { got.push_back(r.body); });
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(client.InFlight(), 2u);

    client.Reply(first, Ok("again"));  // a second reply to the same request is never delivered
    client.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"for /a", "for /b"}));
    EXPECT_EQ(client.InFlight(), 0u);
    client.Pump();
    EXPECT_EQ(got.size(), 2u);
    ASSERT_EQ(client.Sent().size(), 2u);
    EXPECT_EQ(client.Sent()[1].request.url, "/b");
}

TEST(ReplyDelivery, OwnerGoneOrCancelledMeansNoCall) {
    FakeHttpClient client;
    std::vector<std::string> got;
    auto record = [&](std::string name) { return [&got, name](HttpResponse) { got.push_back(name); }; };
    Lifetime living;
    auto ending = std::make_unique<Lifetime>();
    Lifetime endedEarly;
    const LifetimeToken endedToken = endedEarly.Token();
    endedEarly.End();

    const RequestId ownerless = client.Send(Get("/"), record("ownerless"));
    const RequestId owned = client.Send(Get("/"), record("owned"), living.Token());
    const RequestId orphan = client.Send(Get("/"), record("orphan"), ending->Token());
    const RequestId lateOwner = client.Send(Get("/"), record("late owner"), endedToken);
    const RequestId cancelled = client.Send(Get("/"), record("cancelled"));
    for (RequestId id : {ownerless, owned, orphan, lateOwner, cancelled}) client.Reply(id, Ok(""));
    ending.reset();
    client.Cancel(cancelled);
    EXPECT_EQ(client.InFlight(), 4u);
    client.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"ownerless", "owned"}));
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(ReplyDelivery, CallbacksMaySendCancelAndEndOwners) {
    FakeHttpClient client;
    std::vector<std::string> got;
    auto screen = std::make_unique<Lifetime>();
    RequestId later = 0;
    const RequestId first = client.Send(Get("/first"), [&](HttpResponse) {
        got.push_back("first");
        client.Cancel(later);
        screen.reset();  // closes the screen that waits for the third reply
        client.Send(Get("/follow-up"), [&](HttpResponse) { got.push_back("follow-up"); });
    });
    later = client.Send(Get("/later"), [&](HttpResponse) { got.push_back("later"); });
    const RequestId third = client.Send(
        Get("/third"), [&](HttpResponse) { got.push_back("third"); }, screen->Token());
    for (RequestId id : {first, later, third}) client.Reply(id, Ok(""));

    client.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    ASSERT_EQ(client.InFlight(), 1u);
    // The follow-up's reply waits for a later Pump, so a callback that always sends cannot spin one.
    client.Reply(client.Sent().back().id, Ok(""));
    client.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "follow-up"}));
}

TEST(ReplyDelivery, ACallbackMayDestroyTheClient) {
    auto client = std::make_unique<FakeHttpClient>();
    client->SetResponder([](const HttpRequest&) { return Ok(""); });
    int calls = 0;
    client->Send(Get("/"), [&](HttpResponse) {
        ++calls;
        client.reset();
    });
    client->Send(Get("/"), [&](HttpResponse) { ++calls; });
    client->Pump();
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(ReplyDelivery, AResponderMayLeaveRequestsWaiting) {
    FakeHttpClient client;
    client.SetResponder([](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url == "/now") return Ok("now");
        return std::nullopt;
    });
    std::vector<std::string> got;
    client.Send(Get("/now"), [&](HttpResponse r) { got.push_back(r.body); });
    const RequestId waiting = client.Send(Get("/later"), [&](HttpResponse r) { got.push_back(r.body); });
    client.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"now"}));
    EXPECT_EQ(client.InFlight(), 1u);
    client.Reply(waiting, Ok("later"));
    client.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"now", "later"}));
}

}  // namespace
}  // namespace Velmo::Engine
