#pragma once

// The profile page ("PERFIL"): the account's rank, its balances, the dodge and counter-attack upgrades
// bought with skill fragments, and the account's accumulated totals and statistics.

#include <cstdint>
#include <string>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::UI {

void BuildProfilePage(LobbyView& lobby);
void UpgradeDodge(LobbyView& lobby);
void UpgradeCounterAttack(LobbyView& lobby);

// "40 base  +  2 bônus  +  5 transcendência  =  47": every term of an attribute, the transcendence term
// only when it adds something.
std::string AttributeSumText(std::int32_t base, std::int32_t bonus, std::int32_t transcendence,
                             std::int32_t total);

}  // namespace Velmo::UI
