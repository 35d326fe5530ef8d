#include "app/master_volume.h"

#include "app/app_host.h"
#include "engine/scene/game_object.h"
#include "game/save/velmo_audio_preferences.h"

namespace Velmo::App {

void InstallMasterVolume(AppHost& host) {
    // The listener lives on an object of the scene, so a change made after the scene (and with it the
    // host's sound) has gone reaches nothing.
    Engine::GameObject& listener = host.GameScene().CreateObject("audio-listener");
    Engine::VoicePool& voices = host.Audio().Voices();
    Save::VelmoAudioPreferences::SetListener([&voices, alive = listener.Token()](float volume) {
        if (alive) voices.SetListenerVolume(volume);
    });
    voices.SetListenerVolume(Save::VelmoAudioPreferences::Master());
}

}  // namespace Velmo::App
