// Two accounts on one device: the first switches away while the replies to its panels may still be on
// their way, and the second then sees its own name, mail and Keldrins everywhere, and nothing of the first.

#include <string>
#include <string_view>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

// The displayed texts that contain `part`, whatever its case.
std::vector<std::string> Mentions(const json::object& dump, std::string_view part) {
    std::vector<std::string> found;
    for (const json::value& element : dump.at("elements").as_array()) {
        const std::string text(element.at("text").as_string());
        if (Lower(text).find(Lower(part)) != std::string::npos) found.push_back(text);
    }
    return found;
}

TEST(AccountSwitchPlay, TheSecondAccountSeesNothingOfTheFirstAfterASwitchWithRepliesInFlight) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "cloud_hub.json");
    ExpectClean(PlayGame("prepared/sign_up_second.play", folder), "prepared/sign_up_second.play");

    // The first account's own mail and balance, as it sees them.
    const GameRun first = PlayGame("live/switch_prepare.play", folder);
    ExpectClean(first, "live/switch_prepare.play");
    const auto own = AnswersWith(first, "elements");
    ASSERT_EQ(own.size(), 3u);
    const std::string subject = "Presença registrada: dia 1";
    EXPECT_FALSE(Mentions(*own[0], subject).empty());
    EXPECT_TRUE(Shows(*own[1], "◆ SALDO: 10 KELDRINS"));
    EXPECT_EQ(TextOf(*own[2], "velmo020-keldrins"), "◆ 10");

    const GameRun run = PlayGame("live/switch_in_flight.play", folder);
    ExpectClean(run, "live/switch_in_flight.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 7u);
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const json::object& dump = *dumps[i];
        EXPECT_EQ(Mentions(dump, subject), std::vector<std::string>{}) << "dump " << i;
        EXPECT_EQ(Mentions(dump, "SALDO: 10"), std::vector<std::string>{}) << "dump " << i;
        if (Element(dump, "velmo020-keldrins")) {
            EXPECT_EQ(TextOf(dump, "velmo020-keldrins"), "◆ 0") << "dump " << i;
        }
        // The level ranking lists every player, the first account among them, as anyone sees it.
        if (i != 3) {
            EXPECT_EQ(Mentions(dump, kPreparedUser), std::vector<std::string>{}) << "dump " << i;
        }
    }
    // The header, the mailbox, the wallet, the cloud panel and its profile, then the header again.
    EXPECT_EQ(TextOf(*dumps[0], "cloud-account-name"), "segunda_02");
    EXPECT_TRUE(Element(*dumps[1], "velmo020-liveops-panel"));
    EXPECT_TRUE(Shows(*dumps[2], "◆ SALDO: 0 KELDRINS"));
    EXPECT_TRUE(Shows(*dumps[3], "SEGUNDA_02  •  VOCÊ"));
    EXPECT_EQ(Mentions(*dumps[3], "VOCÊ").size(), 1u);
    EXPECT_TRUE(Shows(*dumps[4], "USUÁRIO: segunda_02"));
    EXPECT_TRUE(Mentions(*dumps[5], "O MUNDO ESTÁ VIVO").size() == 1);
    EXPECT_EQ(TextOf(*dumps[6], "velmo020-keldrins"), "◆ 0");
    const auto saves = AnswersWith(run, "save");
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_TRUE(saves[0]->at("save").is_object());
}

}  // namespace
}  // namespace Velmo::App
