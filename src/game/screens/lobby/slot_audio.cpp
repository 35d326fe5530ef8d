/*
 * Chooses the machine's clip for each moment of a spin and works out its pitch and volume scale.
 * The public Play methods and BeginV20SlotAudio all go through PlayV20LobbyClip, which creates the
 * player of sounds on first use. BeginV20SlotAudio comes first in a spin, since it resets the time
 * the ticks are spaced from.
 */
#include "game/screens/lobby/slot_audio.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"

namespace Velmo::UI {
namespace {

const RPG::SlotMachineSounds kNoSounds;

const RPG::SlotMachineSounds& SoundsOf(const LobbyView& lobby) {
    const RPG::SlotMachineDefinition* machine = lobby.SlotMachine();
    return machine != nullptr ? machine->Sounds() : kNoSounds;
}

}  // namespace

void SlotAudio::PlayV20LobbyClip(const Engine::AssetPath& clip, float pitch, float scale) {
    if (!sounds_) sounds_.emplace(lobby_.Host());
    sounds_->Play(clip, pitch, scale, lobby_.Player());
}

void SlotAudio::BeginV20SlotAudio(std::int32_t spinCount) {
    // Far enough back that the first tick of the spin passes the interval test.
    lastSlotTickAt_ = -10.0;
    PlayV20LobbyClip(SoundsOf(lobby_).start, spinCount > 1 ? 1.08f : 1.0f, 0.72f);
}

void SlotAudio::PlayV20SlotTickAudio(std::int32_t reelIndex, float remainingRatio) {
    const Engine::AssetPath& clip = SoundsOf(lobby_).tick;
    if (reelIndex != 0 || clip.Empty()) return;
    const float progress = 1.0f - Engine::Clamp01(remainingRatio);
    const double now = lobby_.Host().Time().RealtimeSinceStart();
    // Halfway through, progress is 0.5: ticks need 0.0575 s between them and play at pitch 1.05.
    if (now - lastSlotTickAt_ < static_cast<double>(0.075f - 0.035f * progress)) return;
    lastSlotTickAt_ = now;
    PlayV20LobbyClip(clip, 0.92f + 0.26f * progress, 0.25f);
}

void SlotAudio::PlayV20SlotReelLockAudio(std::int32_t reelIndex, bool jackpot, bool pity) {
    // Later reels lock higher: 0.94, 1.04 and 1.14, plus 0.05 on a jackpot.
    const float pitch =
        0.94f + 0.1f * static_cast<float>(std::clamp(reelIndex, 0, 2)) + (jackpot ? 0.05f : 0.0f);
    PlayV20LobbyClip(SoundsOf(lobby_).reelLock, pitch, jackpot || pity ? 0.86f : 0.62f);
}

void SlotAudio::PlayV20SlotAnticipationAudio(bool jackpot, bool pity) {
    // Jackpot outranks pity when both are set.
    PlayV20LobbyClip(SoundsOf(lobby_).anticipation, jackpot ? 0.8f : pity ? 0.9f : 1.0f, 0.92f);
}

void SlotAudio::PlayV20SlotJackpotAudio() { PlayV20LobbyClip(SoundsOf(lobby_).jackpot, 1.0f, 1.0f); }

void SlotAudio::PlayV20SlotWinAudio(bool pity) {
    const RPG::SlotMachineSounds& sounds = SoundsOf(lobby_);
    PlayV20LobbyClip(pity ? sounds.pity : sounds.win, pity ? 0.94f : 1.08f, 0.8f);
}

}  // namespace Velmo::UI
