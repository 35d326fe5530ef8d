// The hero, battle pass, profile and transcendence pages played from prepared saves: a summon with its
// reveal, the pass's tiers claimed at once, both attribute upgrades, and a skill bought beside a D20
// sacrifice. Each script's save afterwards holds what its page did.

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

// The displayed element whose whole text is `text`; null when none is.
const json::object* WithText(const json::object& dump, std::string_view text) {
    for (const json::value& element : dump.at("elements").as_array()) {
        if (element.at("text").as_string() == text) return &element.as_object();
    }
    return nullptr;
}

// A missing element records a failure as well as returning false, so EXPECT_FALSE(Enabled(...))
// cannot pass just because the button is gone.
bool Enabled(const json::object* element) {
    EXPECT_NE(element, nullptr);
    return element != nullptr && element->at("enabled").as_bool();
}

// Throws when the key is absent or the value is not exactly a 64-bit integer.
std::int64_t Number(const json::object& save, std::string_view key) {
    return save.at(key).to_number<std::int64_t>();
}

// A script played on the account prepared with `overlay`, clean, with the dumps it asked for.
struct PagePlay {
    GameRun run;
    // Points into `run.answers`. Moving a PagePlay keeps these valid because the vector hands over
    // its storage; a copy would still point into the original.
    std::vector<const json::object*> dumps;
    // Needs the script to end with a command that answers with the save.
    const json::object& Save() const { return run.answers.back().at("save").as_object(); }
};

PagePlay PlayPrepared(const Testing::TempFolder& folder, const std::string& overlay,
                      const std::string& script, std::size_t dumps) {
    PagePlay play;
    // The account must be in the folder before the game starts there.
    PrepareAccount(folder, overlay);
    play.run = PlayGame(script, folder);
    ExpectClean(play.run, script);
    play.dumps = AnswersWith(play.run, "elements");
    // Only EXPECT is possible in a function that returns a value, so each test asserts the count
    // again before it indexes `dumps`.
    EXPECT_EQ(play.dumps.size(), dumps) << script;
    return play;
}

TEST(LobbyPagesPlay, ASummonRevealsTheHeroItAddedAndReturnsToTheSummonPage) {
    Testing::TempFolder folder;
    const PagePlay play = PlayPrepared(folder, "summon.json", "summon.play", 2);
    ASSERT_EQ(play.dumps.size(), 2u);
    const json::object& save = play.Save();
    EXPECT_EQ(Number(save, "soulEssence"), 50);
    EXPECT_EQ(Number(save, "gachaRolls"), 1);
    EXPECT_EQ(Number(save, "charactersUnlockedByGacha"), 1);
    const json::array& owned = save.at("ownedCharacterIds").as_array();
    ASSERT_EQ(owned.size(), 2u);
    // The hero owned before stays first and active; the summoned one is appended, which is why
    // owned[1] names the definition file below.
    EXPECT_EQ(owned[0].as_string(), save.at("activeCharacterId").as_string());

    // The reveal names the hero the save gained, over a hidden page.
    std::ifstream definition(SourceDir() + "/content/definitions/heroes/" +
                             std::string(owned[1].as_string()) + ".json");
    ASSERT_TRUE(definition) << owned[1];
    const json::value hero = json::parse(std::string(std::istreambuf_iterator<char>(definition), {}));
    const json::object& reveal = *play.dumps[0];
    EXPECT_EQ(TextOf(reveal, "reveal-title"), Engine::ToUpperInvariant(hero.at("className").as_string()));
    // The page's window must be absent from this dump, then back in the next one once the reveal
    // is dismissed.
    EXPECT_FALSE(Element(reveal, "modal-window"));
    // Continuing shows the summon page again, which 50 essences cannot use.
    const json::object& after = *play.dumps[1];
    EXPECT_FALSE(Element(after, "reveal-layer"));
    EXPECT_EQ(TextOf(after, "modal-title"), "GACHA DE PERSONAGENS");
    EXPECT_FALSE(Enabled(Element(after, "gacha-summon")));
}

TEST(LobbyPagesPlay, ClaimingThePassTakesEveryReachedTierOnce) {
    Testing::TempFolder folder;
    const PagePlay play = PlayPrepared(folder, "battle_pass.json", "battle_pass.play", 2);
    ASSERT_EQ(play.dumps.size(), 2u);
    EXPECT_EQ(TextOf(*play.dumps[0], "reveal-title"), "RESGATE CONCLUÍDO");
    EXPECT_EQ(TextOf(*play.dumps[0], "reveal-description"), "3 recompensa(s) do Passe resgatada(s).");
    EXPECT_TRUE(Shows(*play.dumps[1], "CONCLUÍDAS (3)"));
    EXPECT_TRUE(Shows(*play.dumps[1], "PENDENTES (0)"));

    // Levels 1 to 3 give 430 gold, 220 battle points and two potions on the basic track.
    const json::object& save = play.Save();
    const json::object& season = save.at("battlePassSeasons").as_array().at(0).as_object();
    // Arrays compare in order and in full, so a tier claimed twice or out of order fails here.
    EXPECT_EQ(season.at("basicClaimedLevels"), json::parse("[1, 2, 3]"));
    // The advanced track must stay untouched by the claim.
    EXPECT_TRUE(season.at("advancedClaimedLevels").as_array().empty());
    EXPECT_EQ(Number(save, "battlePassBasicRewardsClaimed"), 3);
    // Written as the starting balance plus the rewards: 1430 gold, and 270 battle points on the
    // next line.
    EXPECT_EQ(Number(save, "gold"), 1000 + 430);
    EXPECT_EQ(Number(save, "battlePoints"), 50 + 220);
    // Compares the whole inventory, so any other item or a second potion stack would fail.
    EXPECT_EQ(save.at("inventory"), json::parse(R"([{"itemId": "pocao_de_cura", "quantity": 2}])"));
}

TEST(LobbyPagesPlay, TwoFragmentsBuyOnePointOfEachAttribute) {
    Testing::TempFolder folder;
    const PagePlay play = PlayPrepared(folder, "profile.json", "profile.play", 1);
    ASSERT_EQ(play.dumps.size(), 1u);
    // The script saves before it buys, and this first save gives the starting values; Save() is
    // the last one. Comparing the two avoids fixing the hero's base attributes in the test.
    const json::object& before = AnswersWith(play.run, "save").front()->at("save").as_object();
    const json::object& save = play.Save();
    const std::int64_t dodge = Number(before, "dodgeAttribute");
    const std::int64_t counter = Number(before, "counterAttackAttribute");
    EXPECT_EQ(Number(save, "skillFragments"), 0);
    EXPECT_EQ(Number(save, "dodgeAttribute"), dodge + 1);
    EXPECT_EQ(Number(save, "counterAttackAttribute"), counter + 1);
    EXPECT_EQ(Number(save, "dodgeUpgradesPurchased"), 1);
    EXPECT_EQ(Number(save, "counterAttackUpgradesPurchased"), 1);
    // The same points are also recorded as bonuses under the active hero, apart from the totals
    // checked above.
    const json::object& upgrade = save.at("characterSkillUpgrades").as_array().at(0).as_object();
    EXPECT_EQ(upgrade.at("characterId"), save.at("activeCharacterId"));
    EXPECT_EQ(Number(upgrade, "dodgeBonus"), 1);
    EXPECT_EQ(Number(upgrade, "counterAttackBonus"), 1);

    const json::object& page = *play.dumps[0];
    // For a base of 5 this gives "5 base  +  1 bônus  =  6". The spacing matters because Shows
    // compares whole texts.
    const auto sum = [](std::int64_t base) {
        return std::to_string(base) + " base  +  1 bônus  =  " + std::to_string(base + 1);
    };
    EXPECT_TRUE(Shows(page, sum(dodge)));
    EXPECT_TRUE(Shows(page, sum(counter)));
    // The label holds one message, so the counter-attack purchase must be the last to set it.
    EXPECT_EQ(TextOf(page, "feedback-label"),
              "Contra-ataque aumentou para " + std::to_string(counter + 1) + ".");
    // With no fragments left both buttons must still be displayed, but disabled. They are found by
    // their text, so a changed caption fails as a missing element.
    EXPECT_FALSE(Enabled(WithText(page, "+1 ESQUIVA  •  1 FRAGMENTO")));
    EXPECT_FALSE(Enabled(WithText(page, "+1 CONTRA  •  1 FRAGMENTO")));
}

TEST(LobbyPagesPlay, ASkillBoughtAndFiveD20SacrificedLeaveOneOfEach) {
    Testing::TempFolder folder;
    const PagePlay play = PlayPrepared(folder, "transcendence.json", "transcendence.play", 1);
    ASSERT_EQ(play.dumps.size(), 1u);
    const json::object& save = play.Save();
    // One level bought and no other skill touched, since the whole list is compared.
    EXPECT_EQ(save.at("transcendenceSkills"), json::parse(R"([{"id": "fixed_damage", "level": 1}])"));
    EXPECT_EQ(Number(save, "transcendencePoints"), 1);
    // The total counts points ever earned, spending included: 2 earned less 1 for the skill leaves
    // the 1 available above.
    EXPECT_EQ(Number(save, "totalTranscendencePointsEarned"), 2);
    // Six D20 less the five sacrificed. One is too few for another sacrifice, so its button is
    // disabled below.
    EXPECT_EQ(Number(save, "d20Count"), 1);

    const json::object& page = *play.dumps[0];
    EXPECT_EQ(TextOf(page, "feedback-label"), "5D20 sacrificados: +1 Ponto Transcendental.");
    EXPECT_TRUE(Shows(page, "1 PONTOS DISPONÍVEIS"));
    EXPECT_FALSE(Enabled(Element(page, "transcendence-sacrifice-button")));
    // The second level costs three points; another skill's first level costs the one point left.
    EXPECT_EQ(TextOf(page, "transcendence-buy-fixed_damage"), "APRIMORAR • 3 PT");
    EXPECT_FALSE(Enabled(Element(page, "transcendence-buy-fixed_damage")));
    // Shows that the remaining point can still be spent, so the disabled button above is due to
    // its price and not to the page as a whole.
    EXPECT_TRUE(Enabled(Element(page, "transcendence-buy-minimum_roll")));
}

}  // namespace
}  // namespace Velmo::App
