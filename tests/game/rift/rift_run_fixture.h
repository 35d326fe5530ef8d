#pragma once

// A whole rift run without a window: a signed-in player, the rift's root object carrying the manager with
// both fighters below it, a potion item, and optionally a screen and a screen flow that record what the
// run asked of them. The scene is ticked with a fixed frame time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_definition.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/rift/rift_lobby.h"
#include "game/rift/rift_screen_flow.h"
#include "rift_build_fixture.h"

namespace Velmo::Combat::Testing {

inline Engine::Routine WaitRealSeconds(double seconds) { co_await Engine::WaitSeconds(seconds); }

// Writes down the combat log at every refresh (once per change) and every notice, in order.
class RecordingScreen : public Engine::Component, public RiftCombatScreen {
public:
    void SetVisible(bool visible) override { notices.push_back(visible ? "visible" : "hidden"); }
    void ResetOverlays() override {}
    void Refresh(const RiftCombatManager& manager) override {
        if (logs.empty() || logs.back() != manager.CombatLog()) logs.push_back(manager.CombatLog());
    }
    Engine::Routine PlayDiceRollAnimation(std::vector<std::int32_t>, std::vector<std::int32_t>,
                                          float duration) override {
        notices.push_back("dice");
        return WaitRealSeconds(duration);
    }
    Engine::Routine PlayAttributeRollAnimation(std::string_view title, std::int32_t roll,
                                               std::int32_t attribute, bool success,
                                               float duration) override {
        notices.push_back(std::string(title) + " " + std::to_string(roll) + "/" + std::to_string(attribute) +
                          (success ? " ok" : " fail"));
        return WaitRealSeconds(duration);
    }
    void ShowDamagePopup(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                         std::string_view specialText) override {
        notices.push_back(std::string("popup ") + (targetPlayer ? "player " : "enemy ") +
                          std::to_string(amount) + (isHeal ? " heal" : "") + (isCritical ? " critical" : "") +
                          (specialText.empty() ? "" : " " + std::string(specialText)));
    }
    void PulseCombatant(bool, bool) override {}
    void ShowTurnBanner(std::string_view message, bool) override { notices.push_back(std::string(message)); }
    void ShowBarrierBreak(std::int32_t broken, std::int32_t left, bool) override {
        notices.push_back("break " + std::to_string(broken) + "/" + std::to_string(left));
    }
    void ShowBossEntrance(std::string_view name, std::int32_t) override {
        notices.push_back("boss " + std::string(name));
    }
    void ShowRewardToast(std::string_view title, std::string_view subtitle) override {
        notices.push_back("toast " + std::string(title) + " / " + std::string(subtitle));
    }
    void ShowV20Performance(const RiftTurnPerformance& turn) override { turns.push_back(turn); }
    void ShowV20EnemyCelebration(std::int32_t, bool, std::int32_t, std::int32_t) override {}
    void ShowV20RankUp(std::string_view rank, std::int32_t, Engine::Color) override {
        notices.push_back("rank " + std::string(rank));
    }
    void ShowV20PowerMilestone(std::int32_t, bool) override {}
    void ShowV20AutoStop(std::string_view reason) override {
        notices.push_back("stop " + std::string(reason));
    }
    void ShowV20PotionUsed(std::int32_t) override {}

    std::vector<std::string> logs;
    std::vector<std::string> notices;
    std::vector<RiftTurnPerformance> turns;
};

class CountingFlow : public Engine::Component, public RiftScreenFlow {
public:
    void ShowRift() override { ++shown; }
    void OnRiftReturnedToLobby() override { ++returned; }
    int shown = 0;
    int returned = 0;
};

class RiftRunFixture : public RiftBuildFixture {
protected:
    void SetUp() override {
        RiftBuildFixture::SetUp();
        potion = &AddItem("health_potion", RPG::ItemType::Consumable, {});
        hero.classId = "knight";
        hero.className = "Cavaleiro";
    }

    // The player as loaded from the document, with the hero bound and no speed ceiling in the way.
    Player::PlayerData& Player(Save::PlayerSaveData save) {
        Player::PlayerData& player = Load(save);
        player.UnlockCharacter(&hero, true, false);
        player.SetServerSpeedCeiling(1024);
        return player;
    }
    Player::PlayerData& Player() { return Player(AccountDocument()); }

    // The rift's root with the manager and both fighters; the screen and flow only when asked.
    RiftCombatManager& Manager(RiftCombatManager::Settings settings = {}, bool withScreen = false,
                               bool withFlow = true) {
        DestroyRun();
        root = &scene.CreateObject("rift");
        auto* fighter = scene.CreateObject("player", root).AddComponent<RiftPlayerCombatant>();
        auto* enemy = scene.CreateObject("enemy", root).AddComponent<RiftEnemyCombatant>();
        if (withScreen) screen = scene.CreateObject("screen", root).AddComponent<RecordingScreen>();
        if (withFlow) flow = scene.CreateObject("flow", root).AddComponent<CountingFlow>();
        RiftCombatManager* created = root->AddComponent<RiftCombatManager>(settings);
        created->SetPlayerCombatant(fighter);
        created->SetEnemyCombatant(enemy);
        created->SetItemDatabase(&database);
        created->SetHealingPotion(potion);
        created->SetBalanceConfig(&balance);
        manager = created;
        return *created;
    }

    // Ends the rift's objects of an earlier Manager call.
    void DestroyRun() {
        if (root == nullptr) return;
        scene.Destroy(*root);
        scene.Tick(0.0);
        root = nullptr;
        manager = nullptr;
        screen = nullptr;
        flow = nullptr;
    }

    // Ticks fixed frames of real time.
    void Run(double seconds, double frame = 1.0 / 60.0) {
        for (double t = 0.0; t < seconds; t += frame) scene.Tick(frame);
    }
    // Ticks until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, double seconds, double frame = 1.0 / 60.0) {
        for (double t = 0.0; t < seconds; t += frame) {
            if (done()) return true;
            scene.Tick(frame);
        }
        return done();
    }

    const RPG::ItemData* potion = nullptr;
    UI::CharacterClassData hero;
    RPG::RiftBalanceConfig balance;
    Engine::GameObject* root = nullptr;
    RiftCombatManager* manager = nullptr;
    RecordingScreen* screen = nullptr;
    CountingFlow* flow = nullptr;
};

}  // namespace Velmo::Combat::Testing
