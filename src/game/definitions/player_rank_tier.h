#pragma once

// One player rank: the title a player holds from a level on, with its short code and the accent colour of
// its title and of the rank-up celebration.

#include <cstdint>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/record_fields.h"

namespace Velmo::RPG {

struct PlayerRankTier {
    std::int32_t minLevel = 1;
    std::string displayName = "DESPERTO I";
    std::string shortName = "D-I";
    Engine::AssetPath icon;
    Engine::Color accent{0.91f, 0.70f, 0.30f, 1.0f};

    static constexpr auto Fields() {
        using T = PlayerRankTier;
        return Engine::RecordFields(Engine::Field("minLevel", &T::minLevel),
                                    Engine::Field("displayName", &T::displayName),
                                    Engine::Field("shortName", &T::shortName),
                                    Engine::Field("icon", &T::icon), Engine::Field("accent", &T::accent));
    }

    // Trimmed; "SEM PATENTE" when blank.
    std::string DisplayName() const;
    // Trimmed; the display name when blank.
    std::string ShortName() const;
};

}  // namespace Velmo::RPG
