#pragma once

// One rift the lobby offers: its name and description, the player level needed to enter, the omens it
// imposes on the hero, its own enemy pool and fallback pictures, a loot table that replaces every enemy's
// own, and the backgrounds and music of its arena.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/enemy_data.h"
#include "game/definitions/loot_table_data.h"
#include "game/definitions/rift_omen_type.h"

namespace Velmo::Rifts {

class RiftDefinition : public RPG::Referable {
public:
    std::string riftId = "rift_new";
    std::string displayName = "Nova Fenda";
    std::string description = "Uma fenda desconhecida.";
    std::int32_t requiredPlayerLevel = 1;
    Engine::AssetPath cardArt;
    RiftOmenType activeOmens = RiftOmenType::None;
    // With no enemy here at all, a run in this rift uses the combat's own pool.
    std::vector<RPG::DefinitionRef<RPG::EnemyData>> enemies;
    std::vector<Engine::AssetPath> fallbackEnemySprites;
    RPG::DefinitionRef<RPG::LootTableData> overrideLootTable;
    std::vector<Engine::AssetPath> backgrounds;
    bool randomizeBackgroundEveryFloor = false;
    std::vector<Engine::AssetPath> musicTracks;
    bool randomizeMusicEveryFloor = false;
    float musicVolume = 0.5f;

    // Trimmed and lower-cased; the rift's own name when blank.
    std::string RiftId() const;
    // The rift's own name when blank.
    const std::string& DisplayName() const;
    const std::string& Description() const { return description; }
    // At least 1.
    std::int32_t RequiredPlayerLevel() const;
    // Held to 0..1.
    float MusicVolume() const;
    const Engine::AssetPath& CardArt() const { return cardArt; }
    RiftOmenType ActiveOmens() const { return activeOmens; }
    const std::vector<RPG::DefinitionRef<RPG::EnemyData>>& Enemies() const { return enemies; }
    const std::vector<Engine::AssetPath>& FallbackEnemySprites() const { return fallbackEnemySprites; }
    // nullptr when the enemies keep their own tables.
    const RPG::LootTableData* OverrideLootTable() const { return overrideLootTable.Get(); }
    const std::vector<Engine::AssetPath>& Backgrounds() const { return backgrounds; }
    const std::vector<Engine::AssetPath>& MusicTracks() const { return musicTracks; }
    bool RandomizeBackgroundEveryFloor() const { return randomizeBackgroundEveryFloor; }
    bool RandomizeMusicEveryFloor() const { return randomizeMusicEveryFloor; }

    // The rift's own name is its id in the content folder, which the loader tells it.
    const std::string& AssetName() const { return assetName_; }
    void SetAssetName(const std::string& name) { assetName_ = name; }

    static constexpr auto Fields() {
        using R = RiftDefinition;
        return Engine::RecordFields(
            Engine::Field("riftId", &R::riftId), Engine::Field("displayName", &R::displayName),
            Engine::Field("description", &R::description),
            Engine::Field("requiredPlayerLevel", &R::requiredPlayerLevel),
            Engine::Field("cardArt", &R::cardArt), Engine::Field("activeOmens", &R::activeOmens),
            Engine::Field("enemies", &R::enemies),
            Engine::Field("fallbackEnemySprites", &R::fallbackEnemySprites),
            Engine::Field("overrideLootTable", &R::overrideLootTable),
            Engine::Field("backgrounds", &R::backgrounds),
            Engine::Field("randomizeBackgroundEveryFloor", &R::randomizeBackgroundEveryFloor),
            Engine::Field("musicTracks", &R::musicTracks),
            Engine::Field("randomizeMusicEveryFloor", &R::randomizeMusicEveryFloor),
            Engine::Field("musicVolume", &R::musicVolume));
    }

private:
    std::string assetName_;
};

// The stored id, or the rift's own name when the id is blank.
const std::string& DefinitionIdOf(const RiftDefinition& rift);

// A name, an entry level from 1, a music volume within 0..1, and enemy entries that each name an enemy.
void CheckRiftDefinition(const RiftDefinition& rift, RPG::DefinitionIssues& issues);

}  // namespace Velmo::Rifts
