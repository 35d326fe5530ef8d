#pragma once

// The pieces the mission pages are built from: the mission-level hero of the hub with its next milestone,
// the hub's two navigation cards, and the card of one authored mission with its progress, rewards and
// claim button. Each reads the player and the board and builds; none keeps anything.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.h"

namespace Velmo::Engine {
class Element;
}
namespace Velmo::Player {
class PlayerData;
}
namespace Velmo::RPG {
struct MissionBoardDefinition;
struct MissionDefinition;
}  // namespace Velmo::RPG

namespace Velmo::UI {

// The first milestone in the board's list order above the mission level that pays something; "" without a
// board.
std::string GetNextMissionMilestoneTextV17(const RPG::MissionBoardDefinition* board,
                                           std::int32_t missionLevel);

std::unique_ptr<Engine::Element> BuildMissionLevelHeroV17(const Player::PlayerData& player,
                                                          const RPG::MissionBoardDefinition* board);

struct MissionNavigationCard {
    std::string title;
    std::string kicker;
    std::string description;
    std::string buttonText;
    std::int32_t readyCount = 0;
    Engine::Color accent;
    std::function<void()> onClick;
};
std::unique_ptr<Engine::Element> CreateMissionNavigationCardV17(MissionNavigationCard card);

// The claim button runs onClaim; it is enabled only for a completed, unlocked mission not yet claimed.
std::unique_ptr<Engine::Element> CreateMissionCardV17(const Player::PlayerData& player,
                                                      const RPG::MissionDefinition* mission,
                                                      std::function<void()> onClaim);

}  // namespace Velmo::UI
