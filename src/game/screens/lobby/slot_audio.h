#pragma once

// The sounds of the slot machine's spin: a start, reel ticks that quicken and rise toward the first stop,
// a lock per reel, the anticipation before the last reel, and a win, pity or jackpot sting. All play as
// one-shots on one flat audio source of the lobby's object, added on first use, at the player's effects
// volume times the device's. A clip the machine does not name plays nothing.

#include <cstdint>
#include <optional>

#include "engine/core/asset.h"
#include "game/screens/effect_sounds.h"
#include "game/screens/lobby/lobby_page.h"

namespace Velmo::UI {

class SlotAudio {
public:
    explicit SlotAudio(LobbyView& lobby) : lobby_(lobby) {}

    void BeginV20SlotAudio(std::int32_t spinCount);
    // Only reel 0 ticks, at most once every 0.075 s at the start down to 0.04 s at its stop.
    void PlayV20SlotTickAudio(std::int32_t reelIndex, float remainingRatio);
    void PlayV20SlotReelLockAudio(std::int32_t reelIndex, bool jackpot, bool pity);
    void PlayV20SlotAnticipationAudio(bool jackpot, bool pity);
    void PlayV20SlotJackpotAudio();
    void PlayV20SlotWinAudio(bool pity);

    // The source the sounds play on, none before the first one.
    Engine::AudioSource* Source() const { return sounds_ ? sounds_->Source() : nullptr; }

private:
    void PlayV20LobbyClip(const Engine::AssetPath& clip, float pitch, float scale);

    LobbyView& lobby_;
    // Made at the first sound: the lobby is the host, and it is whole only once it runs.
    std::optional<Screens::EffectSounds> sounds_;
    double lastSlotTickAt_ = -10.0;
};

}  // namespace Velmo::UI
