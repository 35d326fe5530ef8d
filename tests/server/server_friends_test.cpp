/*
 * Drives the friends routes of a live server with several accounts, and checks who sees a request,
 * who may accept it and which names are refused. The server starts before each test. `Invite` and
 * `Accept` hand back the raw answer so that a test can judge its status, while `Friends` expects a
 * 200 and reads the list that the other checks rest on.
 */
#include "live_server_fixture.h"

namespace Velmo::Testing {
namespace {

using boost::json::value;

class FriendsTest : public LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        Start();
    }

    // `name` is put into the JSON unescaped, so it must hold no quotes or backslashes. Bodies that
    // are meant to be bad are posted directly instead.
    Answer Invite(const Player& from, std::string_view name) const {
        return Post("/api/v20/friends/request", from, R"({"username":")" + std::string(name) + "\"}");
    }

    // `requester` is an account id, not a name as in `Invite`.
    Answer Accept(const Player& by, std::string_view requester) const {
        return Post("/api/v20/friends/" + std::string(requester) + "/accept", by);
    }

    boost::json::array Friends(const Player& player) const {
        const Answer answer = Get("/api/v20/friends", player);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Parse(answer).at("friends").as_array();
    }
};

TEST_F(FriendsTest, ARequestIsPendingForBothAndOnlyItsRecipientAcceptsIt) {
    const Player ayla = SignUp("Ayla");
    const Player bruno = SignUp("Bruno");
    const Player cora = SignUp("Cora");
    ASSERT_EQ(Invite(ayla, "  bruno ").status, 200);  // trimmed, in any letter case

    // Both sides get the same direction: whoever asks, Ayla is the requester and Bruno the
    // recipient.
    for (const Player& side : {ayla, bruno}) {
        const boost::json::array friends = Friends(side);
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0].at("requester").as_string(), ayla.id);
        EXPECT_EQ(friends[0].at("recipient").as_string(), bruno.id);
        EXPECT_FALSE(friends[0].at("accepted").as_bool());
    }
    // Each side sees the other's name.
    EXPECT_EQ(Friends(ayla)[0].at("username"), "Bruno");
    EXPECT_EQ(Friends(bruno)[0].at("username"), "Ayla");
    EXPECT_TRUE(Friends(cora).empty());

    // Neither the requester nor a third account can accept it.
    EXPECT_EQ(Accept(ayla, ayla.id).status, 404);
    // The id names the other party, but there is no request from Bruno for Ayla to accept.
    EXPECT_EQ(Accept(ayla, bruno.id).status, 404);
    EXPECT_EQ(Accept(cora, ayla.id).status, 404);
    EXPECT_FALSE(Friends(bruno)[0].at("accepted").as_bool());

    ASSERT_EQ(Accept(bruno, ayla.id).status, 200);
    EXPECT_TRUE(Friends(ayla)[0].at("accepted").as_bool());
    EXPECT_TRUE(Friends(bruno)[0].at("accepted").as_bool());
    // A settled request gives 409, which tells it apart from the 404 of one that does not exist.
    EXPECT_EQ(Accept(bruno, ayla.id).status, 409);
}

TEST_F(FriendsTest, RequestsAreNotDoubledFromEitherSide) {
    const Player ayla = SignUp("Ayla");
    const Player bruno = SignUp("Bruno");
    ASSERT_EQ(Invite(ayla, "Bruno").status, 200);
    EXPECT_EQ(Invite(ayla, "Bruno").status, 200);
    // A request the other way round is also answered with 200, so only the list sizes below show
    // that no second record was made.
    EXPECT_EQ(Invite(bruno, "Ayla").status, 200);
    EXPECT_EQ(Friends(ayla).size(), 1u);
    EXPECT_EQ(Friends(bruno).size(), 1u);
}

TEST_F(FriendsTest, BadNamesUnknownPlayersAndOneselfAreRefusedWithAMessage) {
    const Player ayla = SignUp("Ayla");
    struct Case {
        std::string body;
        int status;
    };
    // Only a well-formed name that nobody holds gives 404. The last row is Ayla's own name in
    // capitals: names match in any letter case, so it counts as oneself and gives 400.
    const Case cases[] = {
        {R"({"username":"ab"})", 400},
        {R"({"username":"   "})", 400},
        {R"({"username":"nome-grande-demais-para-um-jogador"})", 400},
        {R"({"username":"x' OR '1'='1"})", 400},
        {R"({"username":"<b>Ayla</b>"})", 400},
        {R"({"username":7})", 400},
        {R"({})", 400},
        {"não é json", 400},
        {R"({"username":"Ninguem"})", 404},
        {R"({"username":"AYLA"})", 400},
    };
    for (const Case& c : cases) {
        const Answer answer = Post("/api/v20/friends/request", ayla, c.body);
        EXPECT_EQ(answer.status, c.status) << c.body << " " << answer.body;
        EXPECT_FALSE(answer.Text("message").empty()) << c.body;
    }
    // A refusal must not leave a record behind.
    EXPECT_TRUE(Friends(ayla).empty());
}

}  // namespace
}  // namespace Velmo::Testing
