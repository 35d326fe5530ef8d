#pragma once

// The transcendence page ("ÁRVORE TRANSCENDENTAL"): the account's transcendence points, the D20 sacrifice
// that earns them, and the built-in skills under their five categories, each bought a level at a time.
// Points, levels and costs are the player's; the page reads them, calls the purchase or the lobby's own
// sacrifice, and rebuilds.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::RPG {
class TranscendenceSkill;
}

namespace Velmo::UI {

void BuildTranscendencePageV21(LobbyView& lobby);
void SacrificeD20ForTranscendence(LobbyView& lobby);
void PurchaseTranscendenceSkill(LobbyView& lobby, std::string_view skillId);

// "NÍVEL 3 / 100   •   +300 dano": the level reached and what it adds in all.
std::string TranscendenceLevelText(const RPG::TranscendenceSkill& skill, std::int32_t level);

}  // namespace Velmo::UI
