#pragma once

// One playable hero: its id, names, rarity, pictures, showcase settings, the omens it can face and its two
// combat attributes. Designers write heroes as content files; the live catalogue builds more at run time
// (ConfigureLive), and destroys them again when the server withdraws them.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/definitions/character_rarity.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/rift_omen_type.h"
#include "game/definitions/rift_showcase_definition.h"

namespace Velmo::UI {

class CharacterClassData : public RPG::Referable {
public:
    std::string classId;
    std::string className;
    std::string shortTitle;
    bool obtainableByGacha = true;
    RPG::CharacterRarity rarity = RPG::CharacterRarity::Rare;
    Engine::AssetPath icon;
    Engine::AssetPath lobbyPortrait;
    Engine::AssetPath riftSprite;
    RiftAAA::RiftShowcaseDefinition riftShowcase;
    std::string description;
    Rifts::RiftOmenType supportedOmens = Rifts::RiftOmenType::None;
    std::int32_t dodge = 40;
    std::int32_t counterAttack = 40;
    bool combatAttributesInitialized = false;
    std::string originBuilding;

    const std::string& ClassId() const { return classId; }
    const std::string& ClassName() const { return className; }
    const std::string& ShortTitle() const { return shortTitle; }
    const std::string& Description() const { return description; }
    RPG::CharacterRarity Rarity() const { return rarity; }
    bool ObtainableByGacha() const { return obtainableByGacha; }
    const Engine::AssetPath& Icon() const { return icon; }
    const Engine::AssetPath& LobbyPortrait() const { return lobbyPortrait; }
    Rifts::RiftOmenType SupportedOmens() const { return supportedOmens; }
    // The block is always present here: a hero without one carries the default block.
    const RiftAAA::RiftShowcaseDefinition& RiftShowcase() const { return riftShowcase; }

    // True when every required omen is among the supported ones; no requirement is always met.
    bool SupportsAllOmens(Rifts::RiftOmenType required) const;
    // The rift sprite, else the lobby portrait, else the icon (which may be empty as well).
    const Engine::AssetPath& RiftSprite() const;
    // The stored attributes, held to 1..100.
    std::int32_t Dodge() const;
    std::int32_t CounterAttack() const;
    // "Comum", "Incomum", "Raro", "Épico", "Lendário" or "Fenda"; "Comum" for a value outside the list.
    std::string_view RarityDisplayName() const;

    // The attributes of a hero whose definition is not at hand, guessed from words in its id, name and
    // retired origin key.
    static std::int32_t GetDefaultDodge(std::string_view id, std::string_view displayName,
                                        std::string_view originKey);
    static std::int32_t GetDefaultCounterAttack(std::string_view id, std::string_view displayName,
                                                std::string_view originKey);

    // Fills a hero from the live catalogue. Attributes are held to 1..99; a given sprite becomes all three
    // pictures, an empty one leaves them as they are. Omens and the showcase block keep their defaults.
    void ConfigureLive(std::string_view id, std::string_view title, std::string_view subtitle,
                       std::string_view lore, std::int32_t tier, std::int32_t dodgeValue,
                       std::int32_t counterValue, bool gacha, const Engine::AssetPath& sprite = {});

    static constexpr auto Fields() {
        using C = CharacterClassData;
        return Engine::RecordFields(
            Engine::Field("classId", &C::classId), Engine::Field("className", &C::className),
            Engine::Field("shortTitle", &C::shortTitle),
            Engine::Field("obtainableByGacha", &C::obtainableByGacha), Engine::Field("rarity", &C::rarity),
            Engine::Field("icon", &C::icon), Engine::Field("lobbyPortrait", &C::lobbyPortrait),
            Engine::Field("riftSprite", &C::riftSprite), Engine::Field("riftShowcase", &C::riftShowcase),
            Engine::Field("description", &C::description),
            Engine::Field("supportedOmens", &C::supportedOmens), Engine::Field("dodge", &C::dodge),
            Engine::Field("counterAttack", &C::counterAttack),
            Engine::Field("combatAttributesInitialized", &C::combatAttributesInitialized),
            Engine::Field("originBuilding", &C::originBuilding));
    }
};

inline const std::string& DefinitionIdOf(const CharacterClassData& hero) { return hero.classId; }

// The checks a designer's hero must pass: an id and a name, attributes within 1..100, and a valid
// showcase block.
void CheckCharacterClass(const CharacterClassData& hero, RPG::DefinitionIssues& issues);

}  // namespace Velmo::UI
