// A run of the prepared account's Rift hero, staged with the shipped assets and again with a content
// folder that lacks every one of them: the built-in fallbacks take their place without a warning, and
// abandoning the run mid-cue leaves nothing of the staging on screen.

#include <filesystem>
#include <fstream>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;
namespace fs = std::filesystem;

constexpr const char* kScript = "prepared/rift_hero.play";

// The shipped content without the staging's own assets: no catalogue, no template or sheet, no themes or
// stingers, and Vaeltriz's showcase block down to her signature.
fs::path ContentWithoutStagingAssets(const Testing::TempFolder& folder) {
    const fs::path copy = folder.Path() / "content";
    fs::copy(SourceDir() + "/content", copy, fs::copy_options::recursive);
    fs::remove(copy / "definitions/rift_presentation_catalog.json");
    fs::remove_all(copy / "ui/RiftShowcase");
    for (const char* sound :
         {"music/vaeltriz_tema.ogg", "music/vaeltriz_elegia.ogg", "music/vaeltriz_requiem.ogg",
          "music/vaeltriz_lamento.ogg", "sfx/rift_presentation_intro.ogg", "sfx/rift_showcase_entrance.ogg",
          "sfx/rift_showcase_critical.ogg", "sfx/rift_showcase_finish.ogg"}) {
        fs::remove(copy / "audio" / sound);
    }
    const fs::path hero = copy / "definitions/heroes/vaeltriz.json";
    std::ifstream in(hero);
    json::value definition = json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    in.close();
    definition.as_object()["riftShowcase"] = json::object{{"signature", "Vaeltriz"}};
    std::ofstream(hero) << json::serialize(definition);
    return copy;
}

bool Displays(const json::object& dump, std::string_view name) { return Element(dump, name) != nullptr; }

void ExpectStagedAndPutAway(const GameRun& run, const std::string& banner, const std::string& plate) {
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 3u);
    // The entrance: the showcase's overlay with Vaeltriz's requiem, and the presentation's banner.
    EXPECT_TRUE(Displays(*dumps[0], "ve-rift-aaa-v3-overlay"));
    EXPECT_EQ(TextOf(*dumps[0], "rift-name"), "VAELTRIZ");
    EXPECT_EQ(TextOf(*dumps[0], "rift-event"), "VAELTRIZ // REQUIEM");
    EXPECT_EQ(TextOf(*dumps[0], "rift-presentation-title"), banner);
    EXPECT_TRUE(Displays(*dumps[0], plate));
    // Mid-fight both layers are still there.
    EXPECT_TRUE(Displays(*dumps[1], "ve-rift-aaa-v3-overlay"));
    // After the abandon: the report, and nothing of the staging.
    EXPECT_TRUE(Shows(*dumps[2], "RELATÓRIO DA FENDA"));
    EXPECT_FALSE(Displays(*dumps[2], "ve-rift-aaa-v3-overlay"));
    EXPECT_FALSE(Displays(*dumps[2], "rift-presentation-banner"));
    EXPECT_FALSE(Displays(*dumps[2], "rift-title-plate"));
}

TEST(RiftStagingPlay, TheRiftHeroIsStagedWithItsAssetsAndLeavesNothingBehind) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "rift_hero.json");
    const GameRun run = PlayGame(kScript, folder);
    ExpectClean(run, kScript);
    ExpectStagedAndPutAway(run, "VAELTRIZ  /  O FIM DO CONFLITO", "rift-orb-a");
    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(save.at("activeCharacterId").as_string(), "vaeltriz");
}

TEST(RiftStagingPlay, WithoutItsAssetsTheBuiltInFallbacksStageTheSameRun) {
    Testing::TempFolder folder;
    const fs::path content = ContentWithoutStagingAssets(folder);
    PrepareAccount(folder, "rift_hero.json");
    const GameRun run = PlayGame(kScript, folder, "--content " + content.string());
    ExpectClean(run, kScript);
    // The fallback plate stands in for the template; it has no orbs.
    ExpectStagedAndPutAway(run, "VAELTRIZ  /  O FIM DO CONFLITO", "rift-title-plate");
    const auto dumps = AnswersWith(run, "elements");
    EXPECT_FALSE(Displays(*dumps[0], "rift-orb-a"));
}

}  // namespace
}  // namespace Velmo::App
