// The showcase's music, voices and stingers, and the presentation's theme player, on plain sources in a
// scene ticked at fixed frames.

#include <gtest/gtest.h>

#include "engine/core/preferences.h"
#include "engine/scene/scene.h"
#include "game/save/velmo_audio_preferences.h"
#include "game/screens/showcase/rift_showcase_audio.h"
#include "game/screens/showcase/rift_theme_music_player.h"
#include "staging_fixture.h"

namespace Velmo::RiftAAA::Testing {
namespace {

using Engine::AssetPath;

const AssetPath kCalm("audio/music/calm.ogg");
const AssetPath kBoss("audio/music/boss.ogg");
const AssetPath kLine("audio/voice/line.ogg");
const AssetPath kShort("audio/voice/short.ogg");
const AssetPath kSting("audio/sfx/sting.ogg");

class StagingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Save::VelmoAudioPreferences::SetStore(&preferences);
        installed.resources.seconds = {{kLine.Text(), 20.0f}, {kShort.Text(), 1.0f}};
        audio = scene.CreateObject("showcase").AddComponent<RiftShowcaseAudio>();
    }
    void TearDown() override { Save::VelmoAudioPreferences::SetStore(nullptr); }
    void Frames(double seconds, double frame = 0.01) {
        for (double t = 0.0; t < seconds - 1e-9; t += frame) scene.Tick(frame);
    }

    Engine::PreferenceStore preferences;
    InstalledResources installed;
    Engine::Scene scene;
    RiftShowcaseAudio* audio = nullptr;
};

TEST_F(StagingAudioTest, AThemeFadesInWithTheMusicPreferenceAndOnlyItsVolumeChangesAfter) {
    Save::VelmoAudioPreferences::SetMusic(0.5f);
    audio->SetTheme(kCalm, 0.6f, 0.0f);
    EXPECT_FLOAT_EQ(audio->FadeDuration(), 0.1f);
    Engine::AudioSource* a = audio->MusicA();
    EXPECT_EQ(audio->Incoming(), a);
    EXPECT_EQ(a->clip, kCalm.Text());
    Frames(0.05);
    EXPECT_GT(a->volume, 0.0f);
    EXPECT_LT(a->volume, 0.3f);
    Frames(0.06);
    EXPECT_FLOAT_EQ(a->volume, 0.3f);

    audio->SetTheme(kCalm, 1.0f, 2.0f);
    EXPECT_EQ(audio->Incoming(), a);
    EXPECT_EQ(audio->Outgoing(), nullptr);
    Frames(0.01);
    EXPECT_FLOAT_EQ(a->volume, 0.5f);
}

TEST_F(StagingAudioTest, ACrossfadeTakesTheOutgoingTrackDownFromWhereItWas) {
    Save::VelmoAudioPreferences::SetMusic(0.5f);
    audio->SetTheme(kCalm, 1.0f, 0.1f);
    Frames(0.2);
    Engine::AudioSource* a = audio->MusicA();
    ASSERT_FLOAT_EQ(a->volume, 0.5f);
    audio->SetTheme(kBoss, 1.0f, 1.0f);
    EXPECT_EQ(audio->Outgoing(), a);
    EXPECT_EQ(audio->Incoming(), audio->MusicB());
    Frames(0.01);
    // A smooth step starts flat: the track sounds on at nearly its level, with no drop.
    EXPECT_NEAR(a->volume, 0.5f, 0.001f);
    Frames(0.5);
    EXPECT_NEAR(a->volume, 0.25f, 0.01f);
    Frames(0.5);
    EXPECT_EQ(audio->Outgoing(), nullptr);
    EXPECT_TRUE(a->clip.empty());
    EXPECT_FLOAT_EQ(audio->MusicB()->volume, 0.5f);
}

TEST_F(StagingAudioTest, VoicesDuckTheMusicForTheirLengthUpToEightSeconds) {
    audio->SetTheme(kCalm, 1.0f, 0.1f);
    Frames(0.2);
    Engine::AudioSource* a = audio->MusicA();
    const float full = a->volume;
    const double now = scene.Time().RealtimeSinceStart();
    audio->PlayVoice(kLine, 1.0f);
    EXPECT_DOUBLE_EQ(audio->DuckUntil(), now + 8.0);
    Frames(0.01);
    EXPECT_FLOAT_EQ(a->volume, full * 0.3f);
    // A shorter line after it does not end the duck sooner.
    audio->PlayVoice(kShort, 1.0f);
    EXPECT_DOUBLE_EQ(audio->DuckUntil(), now + 8.0);
    EXPECT_EQ(audio->VoiceSource()->clip, kShort.Text());

    audio->StopAllPresentationAudio();
    const double later = scene.Time().RealtimeSinceStart();
    audio->PlayVoice(kShort, 1.0f);
    EXPECT_NEAR(audio->DuckUntil(), later + 1.15, 1e-6);
}

TEST_F(StagingAudioTest, WithoutMusicOnlyVoicesAndStingersSound) {
    Save::VelmoAudioPreferences::SetMusic(0.0f);
    Save::VelmoAudioPreferences::SetEffects(0.5f);
    audio->SetTheme(kCalm, 1.0f, 0.1f);
    Frames(0.3);
    EXPECT_FLOAT_EQ(audio->MusicA()->volume, 0.0f);
    audio->PlayVoice(kShort, 0.8f);
    EXPECT_FLOAT_EQ(audio->VoiceSource()->volume, 0.4f);
    audio->PlayStinger(kSting, 2.0f);
    const auto shots = audio->StingerSource()->TakeOneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.5f);
    // No clip, no call.
    audio->PlayStinger({}, 1.0f);
    EXPECT_TRUE(audio->StingerSource()->TakeOneShots().empty());
}

TEST_F(StagingAudioTest, StoppingSilencesAndForgetsEverything) {
    audio->SetTheme(kCalm, 1.0f, 0.1f);
    Frames(0.2);
    audio->SetTheme(kBoss, 1.0f, 1.0f);
    audio->PlayVoice(kLine, 1.0f);
    audio->StopAllPresentationAudio();
    for (Engine::AudioSource* source : {audio->MusicA(), audio->MusicB(), audio->VoiceSource()}) {
        EXPECT_TRUE(source->clip.empty());
        EXPECT_TRUE(source->TakeStopRequest());
    }
    EXPECT_EQ(audio->Incoming(), nullptr);
    EXPECT_EQ(audio->Outgoing(), nullptr);
    EXPECT_DOUBLE_EQ(audio->DuckUntil(), 0.0);
    // The same clip asked again after a stop starts afresh.
    audio->SetTheme(kCalm, 1.0f, 0.1f);
    EXPECT_EQ(audio->Incoming(), audio->MusicA());
}

class ThemePlayerTest : public StagingAudioTest {
protected:
    void SetUp() override {
        StagingAudioTest::SetUp();
        player = scene.CreateObject("theme").AddComponent<RiftPresentation::RiftThemeMusicPlayer>();
    }
    RiftPresentation::RiftThemeMusicPlayer* player = nullptr;
};

TEST_F(ThemePlayerTest, AThemeRisesAtABoundedRateAndFollowsItsGoalAfterTheFade) {
    Save::VelmoAudioPreferences::SetMusic(1.0f);
    player->TransitionTo(kCalm, 0.62f);
    Engine::AudioSource* a = player->SourceA();
    EXPECT_EQ(player->Playing(), a);
    Frames(0.65);
    EXPECT_NEAR(a->volume, 0.62f, 0.02f);
    Frames(0.2);
    EXPECT_FLOAT_EQ(a->volume, 0.62f);
    // The same clip at another volume: no crossfade, the source moves to the new goal.
    player->TransitionTo(kCalm, 0.3f);
    EXPECT_EQ(player->Outgoing(), nullptr);
    Frames(0.3);
    EXPECT_FLOAT_EQ(a->volume, 0.3f);

    player->TransitionTo(kBoss, 0.62f);
    EXPECT_EQ(player->Outgoing(), a);
    EXPECT_EQ(player->Playing(), player->SourceB());
    Frames(0.7);
    EXPECT_EQ(player->Outgoing(), nullptr);
    EXPECT_TRUE(a->TakeStopRequest());
    player->TransitionTo({}, 0.0f);
    EXPECT_EQ(player->Playing(), nullptr);
    Frames(0.7);
    EXPECT_LE(player->SourceB()->volume, 0.001f);
}

}  // namespace
}  // namespace Velmo::RiftAAA::Testing
