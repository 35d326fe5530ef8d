// The slot machine's effect layer and sounds: present only with the machine's effects on, scaled by its
// intensity, at rest after every sequence, and the sounds heard through a loopback device at the
// player's volumes.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"
#include "slots_page_fixture.h"

namespace Velmo::UI::Testing {
namespace {

// Plays spins with chosen draws and measures what the effect layer does to the stage, frame by
// frame, through the styles set in code. Watch starts a spin and keeps the peaks until the
// sequence ends, and ExpectAtRest then checks that everything is back in place. Sounds are checked
// by clip name, or by loudness through a loopback audio device. Machine settings and player volume
// are set on the shared fixture objects, and the frame length here sets the pace for both picture
// and sound.
constexpr double kFrame = 1.0 / 60.0;

// An offset that code has not set counts as 0, the resting place.
float Left(const Engine::Element& element) {
    const Engine::StyleValue* value = element.CodeStyle().Find(Engine::StyleProperty::Left);
    return value != nullptr ? std::get<Engine::Length>(*value).value : 0.0f;
}
// An unset opacity counts as fully visible, so the checks for 0 at rest pass only if the effect
// wrote that 0 itself.
float Opacity(const Engine::Element& element) {
    const Engine::StyleValue* value = element.CodeStyle().Find(Engine::StyleProperty::Opacity);
    return value != nullptr ? std::get<float>(*value) : 1.0f;
}

class SlotEffectsTest : public SlotsPageFixture {
protected:
    // Holds the highest value of each effect over a whole sequence, so a test need not know in
    // which frame the peak falls.
    struct Seen {
        float widestShake = 0.0f;
        float brightestFlash = 0.0f;
        float brightestScanline = 0.0f;
        std::size_t mostParticles = 0;
        bool lastSeal = false;
    };
    // Spins once with the draw and watches the stage until the sequence ends.
    Seen Watch(float draw) {
        // The dice replace the random source only while SpinSlots runs, so the queued draw settles
        // that spin and the animation frames that follow do not use them.
        dice.QueueFloats({draw});
        {
            const Engine::ScopedRandom loaded(dice);
            lobby->Slots().SpinSlots(1);
        }
        Seen seen;
        // Stops after 600 frames, ten seconds, so a sequence that never ends fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 600 && lobby->Slots().Playing(); ++frame) {
            SlotJuice& juice = lobby->Slots().Juice();
            if (const Engine::Element* stage = lobby->Slots().Stage().stage.Get())
                seen.widestShake = std::max(seen.widestShake, std::abs(Left(*stage)));
            if (juice.Flash() != nullptr)
                seen.brightestFlash = std::max(seen.brightestFlash, Opacity(*juice.Flash()));
            if (juice.Scanline() != nullptr)
                seen.brightestScanline = std::max(seen.brightestScanline, Opacity(*juice.Scanline()));
            seen.mostParticles =
                std::max(seen.mostParticles, panel.Root().QueryAll("slot-v19-particle").size());
            // The line is replaced as the sequence goes on, so having seen it in one frame is
            // enough.
            seen.lastSeal = seen.lastSeal || TextOf("slot-result-line") == "ÚLTIMO SELO...";
            Frames(1, kFrame);
        }
        EXPECT_FALSE(lobby->Slots().Playing());
        return seen;
    }
    void ExpectAtRest() {
        SlotJuice& juice = lobby->Slots().Juice();
        // Flash and scanline are dereferenced below, so a layer that was not built ends the check
        // here.
        ASSERT_NE(juice.Layer(), nullptr);
        EXPECT_EQ(panel.Root().QueryAll("slot-v19-particle").size(), 0u);
        EXPECT_EQ(Opacity(*juice.Flash()), 0.0f);
        EXPECT_EQ(Opacity(*juice.Scanline()), 0.0f);
        EXPECT_EQ(Left(*lobby->Slots().Stage().stage.Get()), 0.0f);
    }
};

TEST_F(SlotEffectsTest, WithEffectsOnTheStageShakesFlashesAndBurstsAndComesBackToRest) {
    Account(2, 0);
    Open();
    ASSERT_NE(lobby->Slots().Juice().Layer(), nullptr);
    EXPECT_EQ(lobby->Slots().Juice().Layer()->Name(), "slot-v19-juice-layer");
    EXPECT_EQ(lobby->Slots().Juice().Layer()->Parent(), lobby->Slots().Stage().stage.Get());

    // A draw of 3.5 lands on the jackpot and 0.5 on an ordinary win, which bursts into 10
    // particles instead of 30.
    const Seen jackpot = Watch(3.5f);
    EXPECT_GT(jackpot.widestShake, 0.5f);
    EXPECT_GT(jackpot.brightestFlash, 0.3f);  // the jackpot's screen flash
    EXPECT_GT(jackpot.brightestScanline, 0.28f);
    EXPECT_EQ(jackpot.mostParticles, 30u);
    EXPECT_TRUE(jackpot.lastSeal);
    ExpectAtRest();

    // Runs on the same stage straight after the jackpot, so particles left behind by the first
    // sequence would raise this count.
    const Seen win = Watch(0.5f);
    EXPECT_EQ(win.mostParticles, 10u);
    ExpectAtRest();
}

TEST_F(SlotEffectsTest, WithEffectsOffNothingMovesButTheSoundsStillPlay) {
    // The switch stills the motion and the last-seal text, but the layer is still built and the
    // sounds do not depend on it.
    machine.enableJuiceEffects = false;
    Account(1, 0);
    Open();
    ASSERT_NE(lobby->Slots().Juice().Layer(), nullptr);  // built all the same
    const Seen seen = Watch(3.5f);
    EXPECT_EQ(seen.widestShake, 0.0f);
    EXPECT_EQ(seen.brightestFlash, 0.0f);
    EXPECT_EQ(seen.brightestScanline, 0.0f);
    EXPECT_EQ(seen.mostParticles, 0u);
    EXPECT_FALSE(seen.lastSeal);
    ExpectAtRest();
    bool jackpotHeard = false;
    for (const Heard& sound : TakeSounds()) jackpotHeard = jackpotHeard || sound.clip == "slot_jackpot";
    EXPECT_TRUE(jackpotHeard);
}

TEST_F(SlotEffectsTest, IntensityWidensTheShakeAndABurstKeepsWithinItsBounds) {
    Account(1, 0);
    Open();
    SlotJuice& juice = lobby->Slots().Juice();
    const Engine::Element& stage = *lobby->Slots().Stage().stage.Get();
    // 37 × 0.04 is 1.48 radians, whose sine is about 0.996, so the offset is near its full 1.8 at
    // intensity 1 and twice that at intensity 2. The two calls share this moment and differ in
    // intensity alone.
    const float e = 0.04f;  // sin(37 e) is near its top
    machine.juiceIntensity = 1.0f;
    juice.AnimateSlotSpinJuiceV19(e, {false, false, false});
    const float once = Left(stage);
    machine.juiceIntensity = 2.0f;
    juice.AnimateSlotSpinJuiceV19(e, {false, false, false});
    EXPECT_NEAR(once, std::sin(37.0f * e) * 1.8f, 1e-5f);
    EXPECT_NEAR(Left(stage), 2.0f * once, 1e-5f);

    // The number asked for is held between 2 and 48: 100 makes 48 and 1 makes 2.
    for (const auto& [asked, made] : {std::pair{100, 48u}, std::pair{1, 2u}}) {
        lobby->StartRoutine(juice.PlaySlotBurstParticlesV19(LobbyKit::CGreen, asked, 0.2f, false));
        // Counted before any frame has run, so the particles must be made as soon as the routine
        // starts.
        EXPECT_EQ(juice.BurstLayer()->ChildCount(), made);
        // Half a second of frames, after which the burst has removed its own particles.
        Frames(30, kFrame);
        EXPECT_EQ(juice.BurstLayer()->ChildCount(), 0u);
    }
}

// The shipped clips, played through the engine's loopback device as the game plays them.
class SlotSoundsHeardTest : public SlotsPageFixture {
protected:
    // Returns the root mean square of the samples from half a second of a spin. The volume is set
    // before the lobby opens, and each call makes its own account, lobby and device.
    float LoudnessOfASpin(float sfxVolume) {
        Player::PlayerData& player = Account(1, 0);
        player.SetV20SfxVolume(sfxVolume, false);
        Open();
        Engine::AudioDevice device = Engine::AudioDevice::OpenLoopback(44100);
        // Loudness cannot be negative, so -1 tells the caller that there is no device to listen
        // through.
        if (!device.Loopback()) return -1.0f;
        Engine::AudioSystem audio(device);
        audio.SetAssetRoot(ContentRoot().string());
        dice.QueueFloats({0.5f});
        {
            const Engine::ScopedRandom loaded(dice);
            lobby->Slots().SpinSlots(1);
        }
        double sum = 0.0;
        std::size_t count = 0;
        for (int frame = 0; frame < 30; ++frame) {
            audio.Update(scene);
            // 44100 samples a second over 60 frames is 735, so sound and scene advance by the same
            // amount of time.
            for (const float sample : device.Render(735)) {
                sum += static_cast<double>(sample) * sample;
                ++count;
            }
            Frames(1, kFrame);
        }
        // Removes this lobby so that a second call in the same test opens a new one at its own
        // volume.
        DropLobby();
        return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
    }
};

TEST_F(SlotSoundsHeardTest, ASpinIsHeardAtThePlayersVolumeAndSilentAtZero) {
    const float heard = LoudnessOfASpin(0.85f);
    // A machine without a loopback device skips the test, since nothing was measured.
    if (heard < 0.0f) GTEST_SKIP() << "no loopback device";
    EXPECT_GT(heard, 0.005f);
    // Compared exactly, because a volume of zero must leave every sample at zero and not merely
    // quiet.
    EXPECT_EQ(LoudnessOfASpin(0.0f), 0.0f);
}

}  // namespace
}  // namespace Velmo::UI::Testing
