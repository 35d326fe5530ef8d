// The live operations against the real local server, whose live file the tests edit between sessions of
// one device: a hero and an item that join and leave the game, the speed ceiling, and the maintenance
// notice in the lobby and over the screen.

#include <chrono>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "live_content.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

constexpr std::string_view kLiveHero = "vigia_da_mare_cinzenta";
constexpr std::string_view kLiveHeroName = "Vigia da Maré Cinzenta";
constexpr std::string_view kLiveItem = "lanterna_do_farol_afogado";
constexpr std::string_view kLiveItemName = "Lanterna do Farol Afogado";

// Whether any displayed element's text contains `part`.
bool Mentions(const json::object& dump, std::string_view part) {
    for (const json::value& element : dump.at("elements").as_array()) {
        if (std::string_view(element.at("text").as_string()).find(part) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string ActiveHero(const json::object& saveAnswer) {
    const json::value& save = saveAnswer.at("save");
    if (!save.is_object() || !save.as_object().contains("activeCharacterId")) return "(none)";
    return std::string(save.at("activeCharacterId").as_string());
}

std::string SpeedText(const json::object& dump) { return TextOf(dump, "rift-speed-button"); }

TEST(LivePlay, AHeroJoinsTheRosterIsMadeActiveAndLeavesWhenWithdrawn) {
    Testing::TempFolder folder;
    LiveContent content(folder);
    PrepareAccount(folder, "live_hero.json");

    const GameRun joined = PlayGame("live/hero_joins.play", folder, LiveContent::Flag());
    ExpectClean(joined, "live/hero_joins.play");
    const auto dumps = AnswersWith(joined, "elements");
    ASSERT_EQ(dumps.size(), 4u);
    // No maintenance is announced, so no box.
    EXPECT_TRUE(dumps[0]->at("notice").is_null());
    // The world panel's hero and item pages list them.
    EXPECT_TRUE(Shows(*dumps[0], kLiveHeroName));
    EXPECT_FALSE(Shows(*dumps[0], kLiveItemName));
    EXPECT_TRUE(Shows(*dumps[1], kLiveItemName));
    // The heroes page, the server's hero picked.
    EXPECT_TRUE(Shows(*dumps[2], kLiveHeroName));
    EXPECT_TRUE(Shows(*dumps[2], "PERSONAGEM ATIVO"));
    // The item is known to the game, so the bag shows the lantern it holds.
    EXPECT_TRUE(Element(*dumps[3], "equip-" + std::string(kLiveItem)));
    EXPECT_TRUE(Shows(*dumps[3], kLiveItemName));
    const auto saves = AnswersWith(joined, "save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(ActiveHero(*saves[0]), kLiveHero);

    ASSERT_TRUE(content.Withdraw("hero", kLiveHero));
    content.Write();
    const GameRun withdrawn = PlayGame("live/hero_withdrawn.play", folder, LiveContent::Flag());
    ExpectClean(withdrawn, "live/hero_withdrawn.play");
    const auto later = AnswersWith(withdrawn, "elements");
    ASSERT_EQ(later.size(), 2u);
    EXPECT_FALSE(Mentions(*later[0], kLiveHeroName));
    // The player stands on the hero it owns, not on none.
    EXPECT_EQ(TextOf(*later[0], "active-name"), "GUARDA DO PORTÃO VELHO");
    // The item is still published, and still in the bag.
    EXPECT_TRUE(Element(*later[1], "equip-" + std::string(kLiveItem)));
    const auto laterSaves = AnswersWith(withdrawn, "save");
    ASSERT_EQ(laterSaves.size(), 1u);
    EXPECT_EQ(ActiveHero(*laterSaves[0]), "guarda_do_portao_velho");
}

TEST(LivePlay, ARaisedSpeedCeilingReachesTheNextSession) {
    Testing::TempFolder folder;
    LiveContent content(folder);
    content.Live()["speed"] = json::object{{"maxMultiplier", 8}};
    content.Write();
    PrepareAccount(folder, "live_hero.json");

    const GameRun capped = PlayGame("live/speed.play", folder, LiveContent::Flag());
    ExpectClean(capped, "live/speed.play");
    std::vector<std::string> seen;
    for (const auto* dump : AnswersWith(capped, "elements")) seen.push_back(SpeedText(*dump));
    EXPECT_EQ(seen, (std::vector<std::string>{"VELOCIDADE  x2", "VELOCIDADE  x4", "VELOCIDADE  x8",
                                              "VELOCIDADE  x1", "VELOCIDADE  x2", "VELOCIDADE  x4"}));
    ASSERT_EQ(AnswersWith(capped, "save").size(), 1u);
    EXPECT_EQ(AnswersWith(capped, "save")[0]->at("save").at("riftSpeedMultiplier"), 4);

    content.Live()["speed"] = json::object{{"maxMultiplier", 64}};
    content.Write();
    const GameRun raised = PlayGame("live/speed.play", folder, LiveContent::Flag());
    ExpectClean(raised, "live/speed.play");
    seen.clear();
    for (const auto* dump : AnswersWith(raised, "elements")) seen.push_back(SpeedText(*dump));
    // The session starts at the x4 the last one saved.
    EXPECT_EQ(seen, (std::vector<std::string>{"VELOCIDADE  x8", "VELOCIDADE  x16", "VELOCIDADE  x32",
                                              "VELOCIDADE  x64", "VELOCIDADE  x1", "VELOCIDADE  x2"}));
}

TEST(LivePlay, TheMaintenanceShowsInTheLobbyAndOverTheScreen) {
    Testing::TempFolder folder;
    LiveContent content(folder);
    const auto starts = std::chrono::system_clock::now() + std::chrono::minutes(5);
    json::object& maintenance = content.Live()["maintenance"].as_object();
    maintenance["startsAt"] = IsoUtc(starts);
    maintenance["endsAt"] = IsoUtc(starts + std::chrono::minutes(30));
    content.Write();
    PrepareAccount(folder, "live_hero.json");

    const GameRun soon = PlayGame("live/maintenance.play", folder, LiveContent::Flag());
    ExpectClean(soon, "live/maintenance.play");
    const auto dumps = AnswersWith(soon, "elements");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(TextOf(*dumps[0], "velmo-liveops-banner"), "MANUTENÇÃO: " + BannerTime(starts) + " UTC");
    const json::value& box = dumps[0]->at("notice");
    ASSERT_TRUE(box.is_object()) << box;
    EXPECT_EQ(box.at("title"), "VELMO · MANUTENÇÃO NOS PRÓXIMOS 15 MINUTOS");
    EXPECT_EQ(box.at("body"), maintenance.at("message"));

    maintenance["active"] = true;
    content.Write();
    const GameRun active = PlayGame("live/maintenance.play", folder, LiveContent::Flag());
    ExpectClean(active, "live/maintenance.play");
    const auto during = AnswersWith(active, "elements");
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(TextOf(*during[0], "velmo-liveops-banner"), "SERVIDOR EM MANUTENÇÃO");
    ASSERT_TRUE(during[0]->at("notice").is_object());
    EXPECT_EQ(during[0]->at("notice").at("title"), "VELMO · SERVIDOR EM MANUTENÇÃO");
}

}  // namespace
}  // namespace Velmo::App
