/*
 * Decides whether an effect fires and checks its stored numbers against the limits.
 */
#include "game/definitions/rpg_effect.h"

#include "engine/core/random.h"

namespace Velmo::RPG {

// Defined means having a row in the name table; 14, for instance, has none.
bool IsDefinedEffectType(RPGEffectType type) { return Engine::NameOf(type).has_value(); }

bool RPGEffect::RollChance() const {
    // Certain and impossible effects return before the draw, so they use up no number from the
    // shared generator.
    if (chancePercent >= 100.0f) return true;
    if (chancePercent <= 0.0f) return false;
    return Engine::GlobalRandom().Range(0.0f, 100.0f) <= chancePercent;
}

void CheckEffect(const RPGEffect& effect, DefinitionIssues& issues, const DefinitionIssues::Place& where) {
    if (effect.effectType == RPGEffectType::None)
        issues.Add(where.At("effectType"), "an effect needs a kind");
    // An amount may be negative; a threshold may not.
    issues.InRange(where.At("amount"), effect.amount, -kMaxEffectAmount, kMaxEffectAmount);
    issues.InRange(where.At("threshold"), effect.threshold, 0, kMaxEffectThreshold);
    issues.InRange(where.At("chancePercent"), effect.chancePercent, 0.0f, 100.0f);
}

}  // namespace Velmo::RPG
