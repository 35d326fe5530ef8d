// What a kill pays and what follows it: the timed kill sequence that moves on to the floor's next enemy or
// clears the floor, and the rewards themselves (run experience and run levels, permanent experience, gold,
// one potion, a loot roll and the player's counters), credited to the player at once.

#include <algorithm>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"

namespace Velmo::Combat {
namespace {

using RPG::RPGEffectType;

// (bonus percent / 100 + 1) × value, in single precision and in that order, rounded half to even.
std::int32_t WithBonus(float bonusPercent, std::int32_t value) {
    // A bonus of 50 on 5 gives 7.5 and pays 8, while 25 on 10 gives 12.5 and pays 12. Values above
    // 2^24 lose exactness in the conversion to float.
    return Engine::RoundToInt((bonusPercent / 100.0f + 1.0f) * static_cast<float>(value));
}

}  // namespace

// Zero and negative amounts are ignored and the sum stops at the type's limit, so a counter can
// neither fall nor wrap around.
std::int32_t RiftCombatManager::SafeRunCounterAddV26(std::int32_t current, std::int32_t amount) {
    return amount > 0 ? Engine::SaturatingAdd(current, amount) : current;
}

std::int32_t RiftCombatManager::GetRunXpRequired(std::int32_t runLevel) const {
    return Balance().GetRunXpRequired(runLevel);
}

// Without a balance config the ratio is 0.35. A negative ratio counts as 0, and the kill still
// pays 1 permanent experience through the minimum in AwardEnemyRewards.
float RiftCombatManager::GetPermanentXpRatio() const {
    return balanceConfig_ != nullptr ? std::max(0.0f, balanceConfig_->permanentXpRatio) : 0.35f;
}

// Turns experience into levels and returns how many were gained, keeping the remainder. If levels
// 1 and 2 cost 100 and 150, then 260 points leave level 3 with 10 points, and the result is 2.
std::int32_t RiftCombatManager::AddRunExperience(std::int32_t amount) {
    runExperience_ = SafeRunCounterAddV26(runExperience_, std::max(0, amount));
    std::int32_t gained = 0;
    // Needs a requirement above zero at each level, since subtracting zero would never end the
    // loop. The cost is taken before the level rises; the other order would charge the next
    // level's price.
    while (runExperience_ >= GetRunXpRequired(runLevel_)) {
        runExperience_ -= GetRunXpRequired(runLevel_);
        runLevel_ = Engine::SaturatingAdd(runLevel_, 1);
        ++gained;
    }
    return gained;
}

// Picks one table, in the order rift override, enemy's own, default, and rolls it once at the
// current power level. A failed roll does not move on to the next table, so nullptr is an ordinary
// result.
const RPG::ItemData* RiftCombatManager::RollLoot() const {
    const RPG::LootTableData* table = nullptr;
    if (const Rifts::RiftDefinition* rift = activeRiftV26_.Get()) table = rift->OverrideLootTable();
    if (table == nullptr) {
        // Reads the combatant as it stands, so the roll has to happen before the next enemy is
        // spawned into it.
        const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
        const RPG::EnemyData* data = enemy != nullptr ? enemy->SourceData() : nullptr;
        if (data != nullptr) table = data->LootTable();
    }
    if (table == nullptr) table = defaultLootTable_;
    const RPG::ItemData* item = nullptr;
    if (table == nullptr || !table->TryRoll(powerLevel_, item)) return nullptr;
    return item;
}

Engine::Routine RiftCombatManager::ResolveDefeatedEnemyAfterDelay() {
    co_await WaitForCombatSeconds(actionDelay_);
    // The run may have been ended or abandoned during the wait; without this check a finished run
    // would still collect rewards.
    if (!runActive_) co_return;
    AwardEnemyRewards();
    // Lowered after the rewards and before the checkpoint, so the snapshot holds both the payment
    // and the kill.
    enemiesRemainingInFloor_ = std::max(0, enemiesRemainingInFloor_ - 1);
    SaveRiftCheckpoint(false, false, false, false);
    // Placed before the floor branch so that the last kill of a floor heals too.
    TriggerHealEffects(RPGEffectType::HealOnKill, 1);
    if (enemiesRemainingInFloor_ <= 0) {
        // This either ends the run or begins the next floor, which spawns its own first enemy.
        // Falling through would spawn a second one.
        HandleFloorCleared();
        co_return;
    }
    combatLog_ += " Próximo inimigo da fase.";
    RefreshUI();
    co_await WaitForCombatSeconds(actionDelay_);
    if (!runActive_) co_return;
    SpawnNextEnemy();
}

// Works with or without player data: the run's own counters advance either way, while everything
// that is credited to the player is skipped when there is none.
void RiftCombatManager::AwardEnemyRewards() {
    Player::PlayerData* player = playerData_.Get();
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    const bool boss = enemy != nullptr && enemy->IsBoss();
    runEnemiesDefeated_ = Engine::SaturatingAdd(runEnemiesDefeated_, 1);
    if (player != nullptr) player->RegisterEnemyDefeated();
    if (boss) {
        runBossesDefeated_ = Engine::SaturatingAdd(runBossesDefeated_, 1);
        if (player != nullptr) player->RegisterBossDefeated();
    }

    // Run experience uses the full enemy reward and is at least 1, even for a reward of 0.
    const std::int32_t runXp = std::max(
        1, WithBonus(GetPassiveEffectAmount(RPGEffectType::BonusRunXpPercent), currentEnemyXpReward_));
    const std::int32_t runLevels = AddRunExperience(runXp);
    // The permanent share is rounded before its bonus is applied. A reward of 40 at ratio 0.35
    // gives a base of 14, and a 50 percent bonus makes it 21; a reward of 1 rounds to 0 and is
    // lifted to 1.
    const std::int32_t base =
        std::max(1, Engine::RoundToInt(GetPermanentXpRatio() * static_cast<float>(currentEnemyXpReward_)));
    const std::int32_t perm =
        std::max(1, WithBonus(GetPassiveEffectAmount(RPGEffectType::BonusPermanentXpPercent), base));
    // Unlike experience, gold may be 0.
    const std::int32_t gold = std::max(
        0, WithBonus(GetPassiveEffectAmount(RPGEffectType::BonusGoldPercent), currentEnemyGoldReward_));

    runXpEarnedTotal_ = SafeRunCounterAddV26(runXpEarnedTotal_, runXp);
    // One amount feeds three counters: battle points and pass experience equal the permanent
    // experience, which is why the log below prints permText three times.
    runPermanentXpEarned_ = SafeRunCounterAddV26(runPermanentXpEarned_, perm);
    runBattlePointsEarned_ = SafeRunCounterAddV26(runBattlePointsEarned_, perm);
    runBattlePassXpEarned_ = SafeRunCounterAddV26(runBattlePassXpEarned_, perm);
    runGoldEarned_ = SafeRunCounterAddV26(runGoldEarned_, gold);

    // Has to be read before AddPermanentExperience, which can raise the level; the notification
    // below needs both values.
    const std::int32_t oldLevel = player != nullptr ? player->PlayerLevel() : 1;
    std::int32_t levels = 0;
    bool potionEarned = false;
    if (player != nullptr) {
        levels = player->AddPermanentExperience(perm);
        player->AddGold(gold, true);
        player->RegisterRiftExperienceEarned(runXp, perm);
        // Every kill pays one potion, whatever the stack limit.
        if (const RPG::ItemData* potion = healingPotion_.Get();
            potion != nullptr && !Engine::IsBlank(potion->ItemId())) {
            player->AddItem(potion->ItemId(), 1);
            player->RegisterPotionEarned(1);
            runPotionsEarned_ = Engine::SaturatingAdd(runPotionsEarned_, 1);
            potionEarned = true;
        }
        // Recomputed after the experience is added, so that the maximum reflects the new level.
        if (RiftPlayerCombatant* fighter = playerCombatant_.Get(); fighter != nullptr && levels > 0) {
            fighter->SetMaxHealth(GetCalculatedPlayerMaxHealth(), true);
        }
    }
    if (!jumpActive_) {
        NotifyV20EnemyDefeated(boss, runLevels, levels, oldLevel,
                               player != nullptr ? player->PlayerLevel() : 1);
    }

    const RPG::ItemData* loot = RollLoot();
    // A jump takes the loot under the same stack limit but leaves before the log and the toast, so
    // an item over the limit is dropped without a message.
    if (jumpActive_) {
        if (loot != nullptr && player != nullptr &&
            player->GetItemQuantity(loot->ItemId()) < loot->MaxStack()) {
            player->AddItem(loot->ItemId(), 1);
            player->RegisterItemFound();
            runItemsFound_ = Engine::SaturatingAdd(runItemsFound_, 1);
        }
        return;
    }

    const std::string permText = std::to_string(perm);
    std::string sentence = " +" + std::to_string(runXp) + " XP da Run, +" + permText + " XP permanente, +" +
                           permText + " PB, +" + permText + " XP do Passe, +" + std::to_string(gold) +
                           " ouro.";
    if (boss) sentence += " BOSS DERROTADO.";
    if (potionEarned) sentence += " +1 Poção de Vida.";
    // Text only: three levels read as +30. The health itself comes from
    // GetCalculatedPlayerMaxHealth above.
    const std::string levelHealth = std::to_string(Engine::SaturatingMultiply(10, levels));
    if (levels > 0)
        sentence += " LEVEL UP x" + std::to_string(levels) + " • +" + levelHealth + " HP permanente.";
    if (loot != nullptr && player != nullptr) {
        // With a MaxStack of 5, a player holding 4 receives the item and one holding 5 sees it
        // reported as discarded.
        if (player->GetItemQuantity(loot->ItemId()) < loot->MaxStack()) {
            player->AddItem(loot->ItemId(), 1);
            player->RegisterItemFound();
            runItemsFound_ = Engine::SaturatingAdd(runItemsFound_, 1);
            sentence += " Loot: " + loot->DisplayName() + ".";
        } else {
            sentence += " Loot descartado: limite de " + loot->DisplayName() + " atingido.";
        }
    }
    // Appended to the text already in the log; the sentence's leading space separates the two.
    combatLog_ += sentence;

    RiftCombatScreen* screen = combatUI_.Get();
    if (screen == nullptr) return;
    // A potion alone gets its own toast. A level gain takes the subtitle and keeps the potion as
    // title if there was one. With neither, no toast appears.
    if (potionEarned && levels == 0) {
        screen->ShowRewardToast("+1 POÇÃO DE VIDA", "RECOMPENSA DE ABATE");
    } else if (levels > 0) {
        screen->ShowRewardToast(potionEarned ? "+1 POÇÃO DE VIDA" : "LEVEL UP",
                                "LEVEL UP  •  +" + levelHealth + " HP");
    }
}

}  // namespace Velmo::Combat
