#pragma once

// The run report ("RELATÓRIO DA FENDA"): what the last run earned and how it fought, read from the
// player's stored run summary each time the page is built.

#include <cstdint>
#include <string>

#include "game/screens/lobby/lobby_page.h"

namespace Velmo::UI {

void BuildRiftResultPage(LobbyView& lobby);

// "3 / 7  (43%)": successes of attempts and the rounded rate, 0 % without attempts.
std::string SuccessRateText(std::int32_t successes, std::int32_t attempts);

}  // namespace Velmo::UI
