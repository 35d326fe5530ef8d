// Two accounts meet on the local server: the level ranking over two pages, a friend request sent by one
// and accepted by the other, and a day's attendance that reaches the wallet through the mail, once.

#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "prepared_save.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

bool ButtonShown(const boost::json::object& dump, const std::string& text) {
    for (const auto& element : dump.at("elements").as_array()) {
        const auto& e = element.as_object();
        if (e.at("kind").as_string() == "button" && std::string(e.at("text").as_string()) == text)
            return true;
    }
    return false;
}

TEST(SocialPlay, TwoAccountsRankFriendAndClaimTheirAttendanceOnce) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "social.json");
    const GameRun second = PlayGame("prepared/sign_up_second.play", folder);
    ExpectClean(second, "prepared/sign_up_second.play");
    const Engine::Status travellers = AddRankedTravellers(folder / "data", 23, 30);
    ASSERT_TRUE(travellers) << travellers.Error();

    const GameRun run = PlayGame("social.play", folder);
    ExpectClean(run, "social.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 8u);

    // Page 1: the prepared account leads, 25 players in all, and there is a next page.
    const auto& first = *dumps[0];
    // The status line is the later of the page's and the own position's reply.
    EXPECT_TRUE(Shows(first, "Página 1 • 25 jogadores classificados.") ||
                Shows(first, "SUA POSIÇÃO: #25   •   1 nível     |     25 jogadores"));
    EXPECT_TRUE(Shows(first, "♛  #1"));
    EXPECT_TRUE(Shows(first, "PREPARADA_01"));
    EXPECT_TRUE(Shows(first, "VIAJANTE_01"));
    EXPECT_FALSE(Shows(first, "SEGUNDA_02  •  VOCÊ"));
    // Page 2: the five last, the signed-in account at the bottom.
    const auto& page2 = *dumps[1];
    EXPECT_TRUE(Shows(page2, "SUA POSIÇÃO: #25   •   1 nível     |     25 jogadores") ||
                Shows(page2, "Página 2 • 25 jogadores classificados."));
    EXPECT_TRUE(Shows(page2, "SEGUNDA_02  •  VOCÊ"));
    EXPECT_TRUE(Shows(page2, "#25"));
    EXPECT_FALSE(Shows(page2, "PREPARADA_01"));

    EXPECT_FALSE(ButtonShown(*dumps[2], "REGISTRAR PRESENÇA"));
    // The attendance's mail, claimed: no claim button is left, and the wallet holds its Keldrins.
    EXPECT_FALSE(ButtonShown(*dumps[3], "RESGATAR ANEXOS"));
    EXPECT_TRUE(Shows(*dumps[4], "◆ SALDO: 10 KELDRINS"));
    EXPECT_TRUE(Shows(*dumps[4], "Comprados: 0   •   Promocionais: 10"));
    EXPECT_EQ(TextOf(*dumps[5], "velmo020-keldrins"), "◆ 10");

    // The prepared account sees the request addressed to it, and accepts it.
    EXPECT_TRUE(Shows(*dumps[6], "SEGUNDA_02") || Shows(*dumps[6], "segunda_02"));
    EXPECT_TRUE(Shows(*dumps[6], "Convite pendente"));
    EXPECT_TRUE(ButtonShown(*dumps[6], "ACEITAR"));
    EXPECT_FALSE(Shows(*dumps[6], "SALDO"));
    EXPECT_TRUE(Shows(*dumps[7], "Aliado confirmado"));
    EXPECT_FALSE(ButtonShown(*dumps[7], "ACEITAR"));
}

}  // namespace
}  // namespace Velmo::App
