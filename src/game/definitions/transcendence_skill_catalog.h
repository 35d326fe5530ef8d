#pragma once

// The thirteen transcendence skills, built into the game, in the order the lobby lists them, and the five
// categories it groups them under. The ids are the keys of the save document.

#include <array>
#include <span>
#include <string_view>

#include "game/definitions/transcendence_skill.h"

namespace Velmo::RPG {

namespace TranscendenceSkillIds {
inline constexpr std::string_view kFixedDamage = "fixed_damage";
inline constexpr std::string_view kMinimumRoll = "minimum_roll";
inline constexpr std::string_view kDefense = "defense";
inline constexpr std::string_view kHealth = "health";
inline constexpr std::string_view kStartShield = "start_shield";
inline constexpr std::string_view kPotionFree = "potion_free";
inline constexpr std::string_view kPotionHeal = "potion_heal";
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kPermanentXp = "permanent_xp";
inline constexpr std::string_view kRunXp = "run_xp";
inline constexpr std::string_view kDodge = "dodge";
inline constexpr std::string_view kCounter = "counter";
inline constexpr std::string_view kJumpRetention = "jump_retention";
}  // namespace TranscendenceSkillIds

class TranscendenceSkillCatalog {
public:
    // Every skill, in catalogue order; built on first use.
    static std::span<const TranscendenceSkill> All();
    // The skill of that id, ignoring case; nullptr for a blank or unknown id.
    static const TranscendenceSkill* Get(std::string_view id);
    // "COMBATE", "DEFESA", "ECONOMIA", "MAESTRIA", "FENDA": the lobby's groups, in order.
    static constexpr std::array<std::string_view, 5> kCategories = {"COMBATE", "DEFESA", "ECONOMIA",
                                                                    "MAESTRIA", "FENDA"};
};

}  // namespace Velmo::RPG
