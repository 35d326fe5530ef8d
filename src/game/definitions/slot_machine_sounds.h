#pragma once

// The seven sounds of the slot machine's spin, one clip each; an empty path plays nothing.

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"

namespace Velmo::RPG {

struct SlotMachineSounds {
    Engine::AssetPath start;
    Engine::AssetPath tick;
    Engine::AssetPath reelLock;
    Engine::AssetPath anticipation;
    Engine::AssetPath win;
    Engine::AssetPath pity;
    Engine::AssetPath jackpot;

    static constexpr auto Fields() {
        using S = SlotMachineSounds;
        return Engine::RecordFields(Engine::Field("start", &S::start), Engine::Field("tick", &S::tick),
                                    Engine::Field("reelLock", &S::reelLock),
                                    Engine::Field("anticipation", &S::anticipation),
                                    Engine::Field("win", &S::win), Engine::Field("pity", &S::pity),
                                    Engine::Field("jackpot", &S::jackpot));
    }
};

}  // namespace Velmo::RPG
