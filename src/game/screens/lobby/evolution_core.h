#pragma once

// The market's evolution core ("NÚCLEO DE EVOLUÇÃO"): battle points and dice at a glance, the dice forge's
// three actions (buy a D4, turn five D4 into a D20, give five D20 for a transcendence point), the way to
// the transcendence tree, and the combat-speed tiers, which are shown but cannot be bought here.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::UI {

struct PremiumSpeedTier {
    std::int32_t multiplier;
    std::string_view priceUsd;
};

// Each tier needs the one at half its multiplier unlocked first.
inline constexpr std::array<PremiumSpeedTier, 7> kPremiumSpeedTiers{{{16, "0.19"},
                                                                     {32, "0.99"},
                                                                     {64, "2.49"},
                                                                     {128, "4.99"},
                                                                     {256, "9.99"},
                                                                     {512, "19.99"},
                                                                     {1024, "24.99"}}};

// "ADQUIRIDO", "EM BREVE" (the next tier) or "BLOQUEADO", from the speed the server has unlocked.
std::string_view PremiumSpeedStatus(std::int32_t ceiling, std::int32_t multiplier);

void BuildEvolutionSectionV28(LobbyView& lobby);
void BuildPremiumSpeedEvolutionV25(LobbyView& lobby, Engine::Element& core);

}  // namespace Velmo::UI
