/*
 * Pins the fixed catalog of transcendence skills and the price of each level. One table states the
 * whole catalog in order, and lookups by id must return entries of that same catalog rather than
 * copies. The cost tests take skills from the catalog by id, and build one by hand to reach prices
 * that the real skills never come near.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/definitions/transcendence_skill_catalog.h"

namespace Velmo::RPG {
namespace {

TEST(TranscendenceCatalog, HoldsThirteenSkillsInFiveCategories) {
    const auto all = TranscendenceSkillCatalog::All();
    // The loop below indexes the expected table by the catalog's size, so a different size has to
    // stop the test here.
    ASSERT_EQ(all.size(), 13u);
    // Rows are matched by position, so moving a skill within the catalog fails here even if its
    // values are unchanged.
    const struct {
        const char* id;
        const char* category;
        const char* name;
        std::int32_t bonus;
        const char* unit;
        std::int32_t maxLevel;
        std::int32_t baseCost;
        bool progressive;
    } expected[] = {
        {"fixed_damage", "COMBATE", "Dano Garantido", 100, "dano", 100, 1, true},
        {"minimum_roll", "COMBATE", "Dado Dominado", 1, "mínimo", 18, 1, true},
        {"defense", "DEFESA", "Pele Inquebrável", 5, "defesa", 100, 1, true},
        {"health", "DEFESA", "Vitalidade Primordial", 100, "HP", 100, 1, true},
        {"start_shield", "DEFESA", "Escudo Inicial", 10, "escudo", 100, 1, true},
        {"potion_free", "DEFESA", "Alquimia Instantânea", 1, "habilidade", 1, 10, false},
        {"potion_heal", "DEFESA", "Poção Aprimorada", 5, "% cura", 6, 1, true},
        {"gold", "ECONOMIA", "Tributo Dourado", 5, "% ouro", 50, 1, true},
        {"permanent_xp", "ECONOMIA", "Conhecimento Eterno", 5, "% XP", 50, 1, true},
        {"run_xp", "ECONOMIA", "Ímpeto da Fenda", 5, "% XP run", 50, 1, true},
        {"dodge", "MAESTRIA", "Passo Fantasma", 1, "esquiva", 30, 1, true},
        {"counter", "MAESTRIA", "Retaliação", 1, "contra", 30, 1, true},
        {"jump_retention", "FENDA", "Memória da Fenda", 5, "% preservado", 8, 1, true},
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TranscendenceSkill& skill = all[i];
        EXPECT_EQ(skill.Id(), expected[i].id);
        EXPECT_EQ(skill.Category(), expected[i].category) << skill.Id();
        EXPECT_EQ(skill.Name(), expected[i].name) << skill.Id();
        EXPECT_EQ(skill.BonusPerLevel(), expected[i].bonus) << skill.Id();
        EXPECT_EQ(skill.Unit(), expected[i].unit) << skill.Id();
        EXPECT_EQ(skill.MaxLevel(), expected[i].maxLevel) << skill.Id();
        EXPECT_EQ(skill.BaseCost(), expected[i].baseCost) << skill.Id();
        EXPECT_EQ(skill.ProgressiveCost(), expected[i].progressive) << skill.Id();
        EXPECT_FALSE(skill.Description().empty()) << skill.Id();
        // Each category must also be in kCategories, so a skill cannot sit in a category that list
        // lacks.
        EXPECT_NE(std::find(TranscendenceSkillCatalog::kCategories.begin(),
                            TranscendenceSkillCatalog::kCategories.end(), skill.Category()),
                  TranscendenceSkillCatalog::kCategories.end());
    }
    EXPECT_EQ(TranscendenceSkillCatalog::Get(TranscendenceSkillIds::kJumpRetention)->Description(),
              "+5% de atributos preservados no Jump-To-Hard por nível (máx. 90%).");
}

TEST(TranscendenceCatalog, FindsSkillsIgnoringCase) {
    // Addresses are compared, so All() has to hand out the same stored skills on every call.
    EXPECT_EQ(TranscendenceSkillCatalog::Get("GOLD"), &TranscendenceSkillCatalog::All()[7]);
    EXPECT_EQ(TranscendenceSkillCatalog::Get("Fixed_Damage"), &TranscendenceSkillCatalog::All()[0]);
    EXPECT_EQ(TranscendenceSkillCatalog::Get(""), nullptr);
    EXPECT_EQ(TranscendenceSkillCatalog::Get("   "), nullptr);
    EXPECT_EQ(TranscendenceSkillCatalog::Get("luck"), nullptr);
}

TEST(TranscendenceSkill, LevelsCostOddNumbersWhenProgressive) {
    const TranscendenceSkill& damage = *TranscendenceSkillCatalog::Get("fixed_damage");
    // A progressive level costs the base times (2 x level + 1), where level is the one already
    // owned: 1, 3, 5 and so on.
    EXPECT_EQ(damage.GetNextCost(0), 1);
    EXPECT_EQ(damage.GetNextCost(1), 3);
    EXPECT_EQ(damage.GetNextCost(2), 5);
    std::int64_t total = 0;
    // The first n odd numbers add up to n squared, so all 100 levels cost 100 x 100 = 10000.
    for (std::int32_t level = 0; level < damage.MaxLevel(); ++level) total += damage.GetNextCost(level);
    EXPECT_EQ(total, 10000);
    // At the maximum level there is nothing left to buy, so the cost is 0. A negative level gives
    // 0 too.
    EXPECT_EQ(damage.GetNextCost(100), 0);
    EXPECT_EQ(damage.GetNextCost(-1), 0);

    const TranscendenceSkill& roll = *TranscendenceSkillCatalog::Get("minimum_roll");
    EXPECT_EQ(roll.GetNextCost(17), 35);
    EXPECT_EQ(roll.GetNextCost(18), 0);

    // Without progressive cost the price is the base alone, here 10 for the single level.
    const TranscendenceSkill& free = *TranscendenceSkillCatalog::Get("potion_free");
    EXPECT_EQ(free.GetNextCost(0), 10);
    EXPECT_EQ(free.GetNextCost(1), 0);

    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // At level 1073 the cost is 2147 x 1,000,000, which still fits in 32 bits. Level 1074 would
    // give 2,149,000,000 and is held at the maximum. At kMax - 1 even 2 x level + 1 exceeds 32
    // bits, so the product needs wider arithmetic before it is capped.
    const TranscendenceSkill costly("x", "FENDA", "X", "", 1, "", kMax, 1'000'000, true);
    EXPECT_EQ(costly.GetNextCost(1073), 2'147'000'000);
    EXPECT_EQ(costly.GetNextCost(1074), kMax);
    EXPECT_EQ(costly.GetNextCost(kMax - 1), kMax);
}

}  // namespace
}  // namespace Velmo::RPG
