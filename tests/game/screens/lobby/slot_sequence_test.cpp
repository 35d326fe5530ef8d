// The slot page's spin sequence on a fixed clock: when each reel stops in nominal ticks, the ticks'
// pacing, skipping, a second request, and leaving the page, buying or starting a run in the middle.

#include <map>

#include <gtest/gtest.h>

#include "engine/core/number_format.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/lobby/lobby_kit.h"
#include "slots_page_fixture.h"

namespace Velmo::UI::Testing {
namespace {

// Frames a little longer than the tick, so each wait of the sequence ends in the next frame.
constexpr double kFrame = 0.07;

// Runs the spin sequence frame by frame and checks its sounds, reel labels, summary line and toast
// against the account. A test sets up the account, opens the page and calls SpinSlots, which draws
// and pays at once; the frames after that only play the result out. Each frame advances the
// sequence by one nominal step, so frame numbers can stand for steps. TakeSounds empties the
// source on each call, so the place of those calls decides which frame a sound is counted in.
class SlotSequenceTest : public SlotsPageFixture {
protected:
    void SetUp() override {
        SlotsPageFixture::SetUp();
        // Binary fractions, so the nominal clock adds up exactly: stops at 0.75, 1 and 1.25 s, steps 12,
        // 16, 20.
        machine.spinDuration = 1.0f;
        // The stops lie one stagger before spinDuration, on it, and one stagger after: 1 - 0.25, 1
        // and 1 + 0.25.
        machine.reelStopStagger = 0.25f;
        machine.reelTickInterval = 0.0625f;
        machine.resultHoldDuration = 0.25f;
        machine.enableJuiceEffects = false;
    }

    // Spins with loaded draws and answers the sounds of each later frame until the sequence ends.
    std::map<int, std::vector<Heard>> SpinAndListen(std::int32_t count, std::initializer_list<float> draws,
                                                    int frames = 60) {
        dice.QueueFloats(draws);
        {
            // The dice are in place for the request alone, so the prize must be drawn inside
            // SpinSlots and not in a later frame.
            const Engine::ScopedRandom loaded(dice);
            lobby->Slots().SpinSlots(count);
        }
        std::map<int, std::vector<Heard>> heard;
        heard[0] = TakeSounds();
        for (int frame = 1; frame <= frames && lobby->Slots().Playing(); ++frame) {
            Frames(1, kFrame);
            if (auto sounds = TakeSounds(); !sounds.empty()) heard[frame] = std::move(sounds);
        }
        return heard;
    }
    // A clip heard twice in one frame lists that frame twice, so comparing the whole list also
    // checks how often it played.
    static std::vector<int> FramesOf(const std::map<int, std::vector<Heard>>& heard, std::string_view clip) {
        std::vector<int> frames;
        for (const auto& [frame, sounds] : heard) {
            for (const Heard& sound : sounds) {
                if (sound.clip == clip) frames.push_back(frame);
            }
        }
        return frames;
    }
};

TEST_F(SlotSequenceTest, OneSpinStopsItsReelsOnTheNominalTicksAndEndsWithTheSummaryAndToast) {
    Player::PlayerData& player = Account(5, 0);
    Open();
    dice.QueueFloats({0.5f});
    {
        const Engine::ScopedRandom loaded(dice);
        lobby->Slots().SpinSlots(1);
    }
    // Paid before anything moves.
    EXPECT_EQ(player.SlotTickets(), 4);
    // The account starts at 0 gold and the draw of 0.5 wins the first prize, 100 gold, credited
    // before the reels stop.
    EXPECT_EQ(player.Gold(), 100);
    EXPECT_EQ(TextOf("slot-result-line"), "OS SELOS ESTÃO GIRANDO...");
    EXPECT_FALSE(PageButton("GIRAR x1")->IsEnabled());
    EXPECT_TRUE(PageButton("x1")->Parent() != nullptr);

    std::map<int, std::vector<Heard>> heard;
    heard[0] = TakeSounds();
    std::string summary;
    for (int frame = 1; frame <= 60 && lobby->Slots().Playing(); ++frame) {
        Frames(1, kFrame);
        if (auto sounds = TakeSounds(); !sounds.empty()) heard[frame] = std::move(sounds);
        // The summary has to be caught while the sequence runs, because the rebuild at its end
        // puts the history line in its place.
        if (TextOf("slot-result-line").starts_with("RECOMPENSA")) summary = TextOf("slot-result-line");
    }
    EXPECT_EQ(FramesOf(heard, "slot_start"), std::vector<int>{0});
    // The steps count nominal time, not frame time: 0.75 / 0.0625 = 12, though twelve frames of
    // 0.07 s take 0.84 s.
    EXPECT_EQ(FramesOf(heard, "slot_reel_lock"), (std::vector<int>{12, 16, 20}));
    EXPECT_EQ(FramesOf(heard, "slot_anticipation"), std::vector<int>{16});
    EXPECT_EQ(FramesOf(heard, "slot_win"), std::vector<int>{20});
    EXPECT_TRUE(FramesOf(heard, "slot_jackpot").empty());
    EXPECT_EQ(summary, "RECOMPENSA • " + machine.entries[0].Reward().GetDisplayText(1));

    EXPECT_FALSE(lobby->Slots().Playing());
    EXPECT_EQ(TextOf("feedback-label"), machine.entries[0].Reward().GetDisplayText(1));
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    // Rebuilt: the new history line and live buttons.
    EXPECT_EQ(TextOf("slot-result-line"), player.SlotHistory().front());
    EXPECT_TRUE(PageButton("GIRAR x1")->IsEnabled());
    EXPECT_EQ(player.SlotTickets(), 4);
}

TEST_F(SlotSequenceTest, ABatchSpinsFasterAndStopsOnItsMostImportantResult) {
    Account(10, 0);
    Open();
    // The second draw, 3.5, is the jackpot and the tenth spin pays the soul essence, so the
    // featured result must be picked by priority and not by being first or last.
    dice.QueueFloats({0.5f, 3.5f, 1.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 2.5f});
    {
        const Engine::ScopedRandom loaded(dice);
        lobby->Slots().SpinSlots(10);
    }
    EXPECT_EQ(TextOf("slot-result-line"), "PROCESSANDO 10 GIROS...");
    std::map<int, std::vector<Heard>> heard;
    for (int frame = 1; frame <= 80 && lobby->Slots().Playing(); ++frame) {
        Frames(1, kFrame);
        if (auto sounds = TakeSounds(); !sounds.empty()) heard[frame] = std::move(sounds);
        if (frame == 17) {
            // 0.78 of the length: stops at 0.53, 0.78 and 1.03 s, reached at steps 9, 13 and 17.
            for (int reel = 0; reel < 3; ++reel) {
                const Engine::Label* label =
                    lobby->Slots().Stage().reelLabels[static_cast<std::size_t>(reel)].Get();
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->Text(), "●");  // the jackpot's gold, not the soul essence
            }
        }
    }
    EXPECT_EQ(FramesOf(heard, "slot_reel_lock"), (std::vector<int>{9, 13, 17}));
    EXPECT_EQ(FramesOf(heard, "slot_jackpot"), std::vector<int>{17});
    EXPECT_TRUE(FramesOf(heard, "slot_win").empty());
}

TEST_F(SlotSequenceTest, AForcedEssenceStopsInPurpleWithThePitySting) {
    Account(1, 0, 9);  // the tenth spin without soul essence is forced to pay it
    Open();
    // No dice are loaded, since a forced prize does not rest on the draw: 9 spins are counted and
    // the target is 10.
    lobby->Slots().SpinSlots(1);
    std::string summary;
    std::vector<Heard> atFinish;
    for (int frame = 1; frame <= 60 && lobby->Slots().Playing(); ++frame) {
        Frames(1, kFrame);
        auto sounds = TakeSounds();
        // Step 20 is the last reel's stop, 1.25 / 0.0625, where the lock and the pity sting fall
        // in the same frame.
        if (frame == 20) atFinish = sounds;
        if (TextOf("slot-result-line").starts_with("◆ GARANTIDO • ")) summary = TextOf("slot-result-line");
        if (frame == 20) {
            const Engine::Label* third = lobby->Slots().Stage().reelLabels[2].Get();
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(third->Text(), "◈");
            const Engine::StyleValue* colour = third->CodeStyle().Find(Engine::StyleProperty::Color);
            ASSERT_NE(colour, nullptr);
            EXPECT_EQ(std::get<Engine::Color>(*colour), LobbyKit::CPurpleSoft);
        }
    }
    ASSERT_EQ(atFinish.size(), 2u);
    EXPECT_EQ(atFinish[0].clip, "slot_reel_lock");
    EXPECT_EQ(atFinish[1].clip, "slot_pity");
    // TakeSounds reads the source's pitch once the frame is over, so both entries carry the value
    // the sting left, not the 1.14 of the third lock.
    EXPECT_NEAR(atFinish[1].pitch, 0.94f, 1e-5f);
    EXPECT_EQ(summary, "◆ GARANTIDO • " + machine.entries[2].Reward().GetDisplayText(1));
}

TEST_F(SlotSequenceTest, TicksComeFasterAndHigherTowardTheFirstStop) {
    Account(1, 0);
    Open();
    const auto heard = SpinAndListen(1, {0.5f});
    // Every 0.075 s at first (each second frame of 0.07 s), then under 0.07 s: every frame until reel 0
    // stops at frame 12.
    EXPECT_EQ(FramesOf(heard, "slot_tick"), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    float last = 0.0f;
    for (const auto& [frame, sounds] : heard) {
        if (frame > 11 || sounds.front().clip != "slot_tick") continue;
        EXPECT_GT(sounds.front().pitch, last) << frame;
        last = sounds.front().pitch;
    }
    // Step 11 is the last tick before the stop: 0.6875 s of 0.75 s gives 0.92 + 0.26 × 0.9167,
    // about 1.158.
    EXPECT_NEAR(last, 0.92f + 0.26f * (11.0f * 0.0625f / 0.75f), 1e-4f);
}

TEST_F(SlotSequenceTest, TheLockPitchRisesReelByReelAndAJackpotRaisesIt) {
    Account(1, 0);
    Open();
    SlotAudio& audio = lobby->Slots().Audio();
    // The pitch is 0.94 plus 0.1 per reel, and 0.05 more for a jackpot. Reel 7 gets the pitch of
    // reel 2, so an index past the last reel is held there.
    const struct {
        int reel;
        bool jackpot;
        float pitch;
    } cases[] = {{0, false, 0.94f}, {1, false, 1.04f}, {2, false, 1.14f}, {0, true, 0.99f},
                 {1, true, 1.09f},  {2, true, 1.19f},  {7, false, 1.14f}};
    for (const auto& c : cases) {
        audio.PlayV20SlotReelLockAudio(c.reel, c.jackpot, false);
        const auto heard = TakeSounds();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard[0].pitch, c.pitch, 1e-5f) << c.reel;
    }
}

TEST_F(SlotSequenceTest, SkipLocksEveryReelAtTheNextStepAndStillCelebrates) {
    Account(1, 0);
    Open();
    dice.QueueFloats({3.5f});
    {
        const Engine::ScopedRandom loaded(dice);
        lobby->Slots().SpinSlots(1);
    }
    ASSERT_TRUE(Shown("slot-skip"));
    // Two frames are well short of the first stop at step 12, so all three locks must come from
    // the skip; taking the sounds here drops the ticks so far.
    Frames(2, kFrame);
    (void)TakeSounds();
    Named("slot-skip").Send(Engine::EventType::Click);
    Frames(1, kFrame);
    const auto atSkip = TakeSounds();
    // The size is asserted first because the checks below index up to 3: three locks, then the
    // jackpot sting, all in one frame.
    ASSERT_GE(atSkip.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(atSkip[static_cast<std::size_t>(i)].clip, "slot_reel_lock");
    EXPECT_EQ(atSkip[3].clip, "slot_jackpot");
    EXPECT_FALSE(Shown("slot-skip"));
    bool summarised = false;
    for (int frame = 0; frame < 60 && lobby->Slots().Playing(); ++frame) {
        Frames(1, kFrame);
        for (const Heard& sound : TakeSounds()) EXPECT_NE(sound.clip, "slot_anticipation");
        summarised = summarised || TextOf("slot-result-line").starts_with("★ JACKPOT • ");
    }
    EXPECT_TRUE(summarised);
    EXPECT_FALSE(lobby->Slots().Playing());
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
}

TEST_F(SlotSequenceTest, WithoutSkippingAllowedTheButtonStaysHidden) {
    machine.allowSkipAnimation = false;
    Account(1, 0);
    Open();
    dice.QueueFloats({0.5f});
    const Engine::ScopedRandom loaded(dice);
    lobby->Slots().SpinSlots(1);
    // A running sequence is checked first, so the hidden button is not merely that of an idle
    // page.
    EXPECT_TRUE(lobby->Slots().Playing());
    EXPECT_FALSE(Shown("slot-skip"));
}

TEST_F(SlotSequenceTest, ASecondRequestDuringASpinDoesNothing) {
    Player::PlayerData& player = Account(5, 0);
    Open();
    dice.QueueFloats({0.5f});
    const Engine::ScopedRandom loaded(dice);
    lobby->Slots().SpinSlots(1);
    Frames(2, kFrame);
    // Whether a toast shows is compared before and after, as the test asks only that the second
    // request change nothing.
    const bool toastShown = Shown("feedback-toast");
    lobby->Slots().SpinSlots(1);
    EXPECT_EQ(player.SlotTickets(), 4);
    EXPECT_EQ(Shown("feedback-toast"), toastShown);
    EXPECT_EQ(dice.FloatsLeft(), 0u);
}

// Every way of leaving the sequence in the middle: the spin stays paid once, nothing is shown after,
// and the sequence touches none of the elements that went away (the sanitizers watch).
TEST_F(SlotSequenceTest, LeavingInTheMiddleKeepsTheSpinPaidOnceAndShowsNothingMore) {
    enum class Leave { ClosePage, OtherPage, StartRun, DropLobby };
    for (const Leave leave : {Leave::ClosePage, Leave::OtherPage, Leave::StartRun, Leave::DropLobby}) {
        SCOPED_TRACE(static_cast<int>(leave));
        // Effects are on so that there can be particles to clean up, which the query for
        // slot-v19-particle looks for.
        machine.enableJuiceEffects = true;
        Player::PlayerData& player = Account(5, 0);
        if (leave == Leave::StartRun) Manager();
        Open();
        // The jackpot pays 5000 into an account that began with 0 gold, so a prize paid twice or
        // lost would show in the balance.
        dice.QueueFloats({3.5f});
        {
            const Engine::ScopedRandom loaded(dice);
            lobby->Slots().SpinSlots(1);
        }
        // Frame 14 falls between the first stop at step 12 and the second at 16: one reel is
        // locked and two still turn.
        Frames(14, kFrame);
        switch (leave) {
            case Leave::ClosePage:
                lobby->ClosePage();
                break;
            case Leave::OtherPage:
                lobby->OpenPage(LobbyPage::Profile);
                break;
            case Leave::StartRun:
                Click(Named("start-rift-button"));
                ASSERT_TRUE(manager->RunActive());
                break;
            case Leave::DropLobby:
                DropLobby();
                break;
        }
        if (lobby != nullptr) {
            EXPECT_FALSE(lobby->Slots().Playing());
        }
        // Eighty frames are 5.6 s, far past the last stop at 1.25 s and the 0.25 s hold, so a step
        // left pending would have shown itself.
        Frames(80, kFrame);
        EXPECT_EQ(player.SlotTickets(), 4);
        EXPECT_EQ(player.Gold(), 5000);
        EXPECT_EQ(player.Statistics().totalSlotSpins, 1);
        EXPECT_EQ(player.SlotHistory().size(), 1u);
        if (lobby != nullptr) {
            EXPECT_NE(TextOf("feedback-label"), machine.entries[3].Reward().GetDisplayText(1));
            EXPECT_EQ(lobby->CurrentPage(), leave == Leave::OtherPage ? LobbyPage::Profile : LobbyPage::None);
            EXPECT_EQ(panel.Root().QueryAll("slot-v19-particle").size(), 0u);
            if (leave == Leave::StartRun) manager->AbandonRun();
            DropLobby();
        }
        DestroyRun();
    }
}

TEST_F(SlotSequenceTest, BuyingInTheMiddleRebuildsThePageAndTheSequenceEndsOnTheNewOne) {
    machine.enableJuiceEffects = true;
    Player::PlayerData& player = Account(5, 3000);
    Open();
    dice.QueueFloats({0.5f});
    {
        const Engine::ScopedRandom loaded(dice);
        lobby->Slots().SpinSlots(1);
    }
    Frames(5, kFrame);
    // The spin left 4 tickets and 3100 gold; this buy brings them to 5 and 2100.
    Click(*PageButton(
        "x1 • " + Engine::FormatNumber(std::int64_t{1000}, "N0", Engine::NumberCulture::Device()) + " OURO"));
    EXPECT_EQ(player.SlotTickets(), 5);
    EXPECT_TRUE(lobby->Slots().Playing());
    // The rebuilt page offers spins again, but a request waits for the running sequence.
    lobby->Slots().SpinSlots(1);
    EXPECT_EQ(player.SlotTickets(), 5);
    int frames = 0;
    while (lobby->Slots().Playing() && frames++ < 100) Frames(1, kFrame);
    EXPECT_FALSE(lobby->Slots().Playing());
    // The prize text must replace whatever the purchase announced, which shows that the sequence
    // reached its end on the rebuilt page.
    EXPECT_EQ(TextOf("feedback-label"), machine.entries[0].Reward().GetDisplayText(1));
    EXPECT_EQ(player.SlotTickets(), 5);
    EXPECT_EQ(player.Gold(), 2100);
    EXPECT_EQ(player.Statistics().totalSlotSpins, 1);
    EXPECT_EQ(TextOf("slot-result-line"), player.SlotHistory().front());
}

}  // namespace
}  // namespace Velmo::UI::Testing
