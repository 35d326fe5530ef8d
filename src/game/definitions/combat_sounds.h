/*
 * Groups the asset paths of the combat sounds into one record and describes each of them by name,
 * so that generic record code can reach the clips without knowing the struct.
 */
#pragma once

// The combat screen's seventeen sound effects, one clip each; an empty path plays nothing, so the fight
// is silent without them rather than broken.

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"

namespace Velmo::RPG {

struct CombatSounds {
    Engine::AssetPath diceRoll;
    Engine::AssetPath diceResult;
    Engine::AssetPath normalHit;
    Engine::AssetPath criticalHit;
    Engine::AssetPath naturalOne;
    Engine::AssetPath naturalTwenty;
    Engine::AssetPath barrierCrack;
    Engine::AssetPath barrierShatter;
    Engine::AssetPath enemyDeath;
    Engine::AssetPath bossWarning;
    Engine::AssetPath bossDeath;
    Engine::AssetPath potion;
    Engine::AssetPath comboMilestone;
    Engine::AssetPath record;
    Engine::AssetPath rankUp;
    Engine::AssetPath firework;
    Engine::AssetPath autoStop;

    // Every clip appears twice, as a member and as an entry here, and the two must be kept in
    // step: a member without an entry is invisible to code that walks the fields. The name strings
    // are independent of the member names, so renaming a member does not change the name its entry
    // goes by. It needs no instance, since the entries hold member pointers.
    static constexpr auto Fields() {
        using S = CombatSounds;
        return Engine::RecordFields(
            Engine::Field("diceRoll", &S::diceRoll), Engine::Field("diceResult", &S::diceResult),
            Engine::Field("normalHit", &S::normalHit), Engine::Field("criticalHit", &S::criticalHit),
            Engine::Field("naturalOne", &S::naturalOne), Engine::Field("naturalTwenty", &S::naturalTwenty),
            Engine::Field("barrierCrack", &S::barrierCrack),
            Engine::Field("barrierShatter", &S::barrierShatter), Engine::Field("enemyDeath", &S::enemyDeath),
            Engine::Field("bossWarning", &S::bossWarning), Engine::Field("bossDeath", &S::bossDeath),
            Engine::Field("potion", &S::potion), Engine::Field("comboMilestone", &S::comboMilestone),
            Engine::Field("record", &S::record), Engine::Field("rankUp", &S::rankUp),
            Engine::Field("firework", &S::firework), Engine::Field("autoStop", &S::autoStop));
    }
};

}  // namespace Velmo::RPG
