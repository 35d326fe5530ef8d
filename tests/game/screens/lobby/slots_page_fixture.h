#pragma once

// The lobby with a small slot machine (four prizes of weight 1: a draw of 0.5 wins the first, 3.5 the
// jackpot), a player with tickets and gold, and loaded dice for the spins.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/audio_source.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/screens/lobby/slots_page.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {

class SlotsPageFixture : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        machine.ticketGoldPrice = 1000;
        machine.soulEssencePitySpins = 10;
        machine.entries = {
            Prize(RPG::MetaRewardType::Gold, 100), Prize(RPG::MetaRewardType::BattlePoints, 50),
            Prize(RPG::MetaRewardType::SoulEssence, 10), Prize(RPG::MetaRewardType::Gold, 5000, true)};
        machine.sounds.start = Clip("slot_start");
        machine.sounds.tick = Clip("slot_tick");
        machine.sounds.reelLock = Clip("slot_reel_lock");
        machine.sounds.anticipation = Clip("slot_anticipation");
        machine.sounds.win = Clip("slot_win");
        machine.sounds.pity = Clip("slot_pity");
        machine.sounds.jackpot = Clip("slot_jackpot");
    }

    static RPG::SlotRewardEntry Prize(RPG::MetaRewardType type, std::int32_t amount, bool jackpot = false) {
        RPG::SlotRewardEntry entry;
        entry.reward.rewardType = type;
        entry.reward.amount = amount;
        entry.jackpot = jackpot;
        return entry;
    }
    static Engine::AssetPath Clip(const std::string& name) {
        return *Engine::AssetPath::Parse("audio/sfx/" + name + ".ogg");
    }

    Player::PlayerData& Account(std::int32_t tickets, std::int32_t gold, std::int32_t sinceEssence = 0) {
        Save::PlayerSaveData save = AccountDocument();
        save.slotTickets = tickets;
        save.gold = gold;
        save.slotSpinsSinceSoulEssence = sinceEssence;
        return Player(save);
    }

    // The lobby on the slot page; without the machine when asked.
    SlotsPage& Open(bool withMachine = true) {
        CityRPGMenu::Settings settings;
        settings.slotMachineDefinition = withMachine ? &machine : nullptr;
        Lobby(std::move(settings));
        lobby->OpenPage(LobbyPage::Slots);
        return lobby->Slots();
    }

    // The sounds asked for since the last call, by file name, with the pitch the source had after them.
    struct Heard {
        std::string clip;
        float pitch = 1.0f;
    };
    std::vector<Heard> TakeSounds() {
        std::vector<Heard> heard;
        Engine::AudioSource* source = lobby->Slots().Audio().Source();
        if (source == nullptr) return heard;
        for (const auto& shot : source->TakeOneShots()) {
            const std::string name = shot.clip.substr(shot.clip.rfind('/') + 1);
            heard.push_back({name.substr(0, name.size() - 4), source->pitch});
        }
        return heard;
    }

    RPG::SlotMachineDefinition machine;
    Engine::ScriptedRandom dice;
};

}  // namespace Velmo::UI::Testing
