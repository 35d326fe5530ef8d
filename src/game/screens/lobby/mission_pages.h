#pragma once

// The mission pages: the hub ("MISSÕES") with the mission level and the ways into the story line and the
// board, the story page, and the board with its daily, weekly and monthly sections, each with its reset
// countdown. The story page and each board section also show the server's missions of their kind. Every
// rule and claim belongs to PlayerData; a claim toasts its answer and rebuilds the page it came from.

#include <optional>

#include "game/definitions/mission_category.h"
#include "game/screens/lobby/lobby_page.h"

namespace Velmo::RPG {
struct MissionDefinition;
}

namespace Velmo::UI {

void BuildMissionHubPageV17(LobbyView& lobby);
void BuildStoryMissionsPageV17(LobbyView& lobby);
void BuildMissionBoardPageV17(LobbyView& lobby);

void ClaimMissionV17(LobbyView& lobby, const RPG::MissionDefinition* mission);
// One category, or without one the board's three rotating categories together.
void ClaimAllMissionsV17(LobbyView& lobby, std::optional<RPG::MissionCategory> category);

}  // namespace Velmo::UI
