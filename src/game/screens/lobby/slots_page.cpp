/*
 * Builds the slot page and handles its ticket purchases and spins. Building reads the player and
 * the machine from the lobby, lays out the metrics, the reels, the pity bar, the bulk buttons, the
 * pool and the history, and keeps weak handles to the elements that are needed later. Each bulk
 * button carries a quantity fixed when it is built, taken from the ticket or spin maximum of that
 * moment. An animated spin first obtains its results from the player and only then starts a
 * routine on the lobby's host to present them. Stopping that routine also resets the effects, and
 * must come before the handles are dropped.
 */
#include "game/screens/lobby/slots_page.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/scene/component.h"
#include "engine/scene/weak_handle.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "game/screens/lobby/lobby_kit.h"
#include "game/screens/lobby/slot_results.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;
using Engine::Length;

namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr const char* kNotConfigured = "Slot Machine ainda não foi configurado.";

constexpr Color kStageBackground{0.075f, 0.025f, 0.12f, 0.98f};
constexpr Color kReelBackground{0.018f, 0.022f, 0.048f, 0.98f};

// A price can outgrow the row's button width at rich balances: the width is a floor and the text sets the
// rest, so a long price is never clipped.
void StyleBulkButton(Engine::Button& button, Color background, Color text, float width, float height) {
    StyleButton(button, background, text, 10, 0.0f, height);
    button.MinWidth(width).FlexShrink(0.0f).PaddingLeft(10.0f).PaddingRight(10.0f);
}

// Returns the label it was given, so centring can wrap an Add call and further styling can be
// chained onto it.
Engine::Label& Centred(Engine::Label& label) {
    label.AlignText(Engine::TextAlign::Center);
    return label;
}

}  // namespace

// The most tickets one purchase may ask for: the smallest of a fixed cap, the room left in two
// 32-bit counters and what the gold can pay for. Without a player or a machine it is 0.
std::int32_t SlotsPage::TicketMaximum() const {
    const Player::PlayerData* player = lobby_.Player();
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();
    if (player == nullptr || machine == nullptr) return 0;
    // Integer division drops the remainder: 5,500 gold at a price of 1,000 gives 5 tickets.
    // Negative gold counts as none.
    const std::int64_t byGold = std::max<std::int64_t>(player->Gold(), 0) / machine->TicketGoldPrice();
    std::int64_t most = 100000;
    most = std::min<std::int64_t>(most, std::max(0, kMaxInt32 - player->SlotTickets()));
    most = std::min<std::int64_t>(most, std::max(0, kMaxInt32 - player->Statistics().slotTicketsPurchased));
    // The cast cannot lose anything, since the value was already capped at 100,000.
    return static_cast<std::int32_t>(std::min(most, byGold));
}

// Needs only a player: a missing or empty machine is not considered here, but disables the spin
// buttons where they are built.
std::int32_t SlotsPage::SpinMaximum() const {
    const Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) return 0;
    const Player::PlayerStatistics& stats = player->Statistics();
    std::int32_t most = std::min(1000, player->SlotTickets());
    // Room left in the lifetime counters, so a batch cannot push them past the 32-bit limit.
    // Raising a negative counter to 0 first keeps the subtraction itself from overflowing.
    most = std::min(most, kMaxInt32 - std::max(0, stats.totalSlotSpins));
    most = std::min(most, kMaxInt32 - std::max(0, stats.slotTicketsUsed));
    // A negative ticket count would otherwise come through as a negative maximum.
    return std::max(most, 0);
}

void SlotsPage::BuildSlotsPageV17() {
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();
    lobby_.SetPageHeading(machine != nullptr ? machine->DisplayName() : "SLOT DA FENDA",
                          "Uma máquina de três rolos com parada sequencial, suspense, pity de Essência e "
                          "celebração de Jackpot.");
    Element& content = lobby_.PageContent();
    // Old handles are dropped before the check for a missing player, so the early return does not
    // leave the page holding elements of an earlier build.
    stage_.Forget();
    slotBulkButtonsV22_.clear();
    slotSpinOneButton_ = {};
    slotSpinTenButton_ = {};
    slotSkipButton_ = {};
    const Player::PlayerData* player = lobby_.Player();
    if (player == nullptr) {
        content.Add(CreateEmptyState("PlayerData não encontrado", "Verifique a referência do PlayerData."));
        return;
    }
    // The fallback price only feeds the button labels. A purchase hands the machine itself to the
    // player and is refused when there is none.
    const std::int32_t price = machine != nullptr ? machine->TicketGoldPrice() : 1000;
    const std::int32_t pityTarget = player->GetSlotPityTarget(machine);
    const std::int32_t sinceEssence = player->SlotSpinsSinceSoulEssence();

    Element& metrics =
        content.Add(std::make_unique<Element>()).Name("slot-metrics").Row().MarginBottom(12.0f);
    metrics.Add(CreateMetricCard("OURO", Num(player->Gold()), CGold));
    metrics.Add(CreateMetricCard("TICKETS", Num(player->SlotTickets()), CIvory));
    metrics.Add(CreateMetricCard("ESSÊNCIA DE ALMA", Num(player->SoulEssence()) + " / 100", CPurpleSoft));
    metrics.Add(CreateMetricCard("GARANTIA", Num(sinceEssence) + " / " + Num(pityTarget), CGoldSoft));

    Element& stage = content.Add(CreatePanel()).Name("slot-machine-stage").Padding(20.0f, 24.0f);
    stage.BackgroundColor(kStageBackground);
    SetBorder(stage, CPurpleSoft.WithAlpha(0.62f), 2.0f);
    stage_.stage = Engine::MakeWeak(stage);
    Centred(stage.Add(CreateLabel("✦  ECO DOS SLOTS  ✦", 24, CIvory, true))).LetterSpacing(1.5f);
    Centred(stage.Add(CreateLabel("TRÊS SELOS • UMA RECOMPENSA", 10, CPurpleSoft, true))).MarginTop(3.0f);

    Element& reels = stage.Add(std::make_unique<Element>())
                         .Name("slot-reels")
                         .Row()
                         .JustifyContent(Engine::Justify::Center)
                         .AlignItems(Engine::Align::Center)
                         .MarginTop(18.0f)
                         .MarginBottom(14.0f);
    // The count must match the three-element handle arrays in the stage, which are indexed with
    // the same i.
    for (std::size_t i = 0; i < 3; ++i) {
        Element& frame = reels.Add(std::make_unique<Element>())
                             .Name("slot-reel-" + std::to_string(i))
                             .Size(168.0f, 142.0f)
                             .FlexShrink(0.0f)
                             .MarginLeft(7.0f)
                             .MarginRight(7.0f)
                             .JustifyContent(Engine::Justify::Center)
                             .AlignItems(Engine::Align::Center)
                             .BackgroundColor(kReelBackground);
        SetRound(frame, 16.0f);
        SetBorder(frame, CGold.WithAlpha(0.28f), 2.0f);
        Engine::Label& symbol = Centred(frame.Add(CreateLabel("✦", 58, CIvory, true)));
        // The frame and its label are held separately, so the frame can be moved as a whole while
        // only the symbol's text changes.
        stage_.reelFrames[i] = Engine::MakeWeak(frame);
        stage_.reelLabels[i] = Engine::MakeWeak(symbol);
    }

    const auto history = player->SlotHistory();
    Engine::Label& line = Centred(stage.Add(CreateLabel(history.empty() ? "A máquina aguarda o primeiro giro."
                                                                        : history.front(),
                                                        15, CGoldSoft, true)))
                              .Name("slot-result-line")
                              .WhiteSpaceMode(Engine::WhiteSpace::Normal)
                              .MarginTop(3.0f);
    stage_.resultLabel = Engine::MakeWeak(line);

    Element& track = stage.Add(std::make_unique<Element>())
                         .Name("slot-pity-track")
                         .Height(8.0f)
                         .MarginTop(14.0f)
                         .MarginLeft(75.0f)
                         .MarginRight(75.0f)
                         .BackgroundColor({1.0f, 1.0f, 1.0f, 0.08f})
                         .AlignItems(Engine::Align::FlexStart);
    SetRound(track, 4.0f);
    // The filled share of the pity bar: 30 spins towards a target of 50 give 0.6, a width of 60%.
    // The divisor is at least 1, so a target of 0 cannot divide by zero, and the clamp keeps a
    // count beyond the target inside the track.
    const float filled = std::clamp(
        static_cast<float>(sinceEssence) / static_cast<float>(std::max(1, pityTarget)), 0.0f, 1.0f);
    Element& fill = track.Add(std::make_unique<Element>())
                        .Name("slot-pity-fill")
                        .Height(Length::Percent(100.0f))
                        .Width(Length::Percent(filled * 100.0f))
                        .BackgroundColor(CPurpleSoft);
    SetRound(fill, 4.0f);
    Centred(stage.Add(CreateLabel("GARANTIA DE ESSÊNCIA  •  " + Num(sinceEssence) + " / " + Num(pityTarget),
                                  10, CMuted, true)))
        .MarginTop(5.0f);

    // The row of spin buttons is returned so that the skip button can sit in it, after the last
    // spin option.
    Element& spinRow = BuildSlotBulkActionsV22(stage, price);
    // The click only raises a flag and does not stop the routine itself.
    // StopSlotAnimationImmediately lowers the flag again.
    auto& skip =
        spinRow.Add(CreateCompactButton("PULAR ANIMAÇÃO", CPanelSoft, [this] { slotSkipRequested_ = true; }));
    skip.Name("slot-skip").MarginLeft(8.0f).Hide();
    StyleButton(skip, CPanelSoft, CMuted, 9, 150.0f, 44.0f);
    slotSkipButton_ = Engine::MakeWeak(skip);

    // The effects work on the elements held in the stage, so they are built only after the frames,
    // symbols and result line exist and their handles are set.
    juice_.BuildSlotJuiceV19();

    // Everything above copes without a machine, but the pool dereferences it, so the page ends
    // here with a notice instead.
    if (machine == nullptr) {
        content.Add(
            CreateEmptyState("SlotMachineDefinition não configurado",
                             "Crie a definição SlotMachineDefinition pelo menu de criação do editor (o "
                             "arquivo definitions/slot_machine.json) e atribua-a ao componente do Lobby."));
        return;
    }
    BuildPoolAndHistory(content);
}

// Adds the row of ticket purchases and the row of spins to the stage and returns the latter. The
// quantities are worked out once, here, so buttons built before a change of balance keep their old
// amounts until the rows are built again.
Element& SlotsPage::BuildSlotBulkActionsV22(Element& stage, std::int32_t ticketPrice) {
    slotBulkButtonsV22_.clear();
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();

    Centred(stage.Add(CreateLabel("COMPRAR TICKETS", 11, CGoldSoft, true))).MarginTop(16.0f);
    Element& tickets = stage.Add(std::make_unique<Element>())
                           .Name("slot-ticket-row")
                           .Row()
                           .Wrap(Engine::FlexWrap::Wrap)
                           .JustifyContent(Engine::Justify::Center)
                           .MarginTop(17.0f);
    const std::int32_t ticketMost = TicketMaximum();
    for (const std::string_view option : V22BulkOptions) {
        const std::int32_t q = RequestedBulkV22(option, ticketMost);
        std::string text(option);
        // An option that yields no quantity shows its bare name without a price, and its button is
        // disabled below.
        if (q >= 1) {
            text +=
                " • " +
                Engine::FormatNumber(std::int64_t{ticketPrice} * q, "N0", Engine::NumberCulture::Device()) +
                " OURO";
        }
        // The quantity is captured by value because the loop variable is gone by the time of the
        // click.
        auto& button = tickets.Add(CreateCompactButton(std::move(text), CPanelSoft, [this, q] {
            if (q > 0) BuySlotTickets(q);
        }));
        StyleBulkButton(button, CPanelSoft, CGoldSoft, 145.0f, 38.0f);
        button.Name("slot-buy-" + std::string(option))
            .MarginRight(5.0f)
            .MarginBottom(5.0f)
            .SetEnabled(q >= 1);
    }

    Centred(stage.Add(CreateLabel("REALIZAR GIROS (MAX: ATÉ 1.000 POR LOTE)", 11, CPurpleSoft, true)))
        .MarginTop(6.0f);
    Element& spins = stage.Add(std::make_unique<Element>())
                         .Name("slot-spin-row")
                         .Row()
                         .Wrap(Engine::FlexWrap::Wrap)
                         .JustifyContent(Engine::Justify::Center)
                         .AlignItems(Engine::Align::Center)
                         .MarginTop(8.0f);
    const std::int32_t spinMost = SpinMaximum();
    // Tickets alone are not enough to spin: the machine must exist and have valid entries,
    // otherwise the whole row stays disabled whatever the maximum.
    const bool spinnable = machine != nullptr && machine->HasValidEntries();
    for (const std::string_view option : V22BulkOptions) {
        const std::int32_t q = RequestedBulkV22(option, spinMost);
        std::string text = "GIRAR " + std::string(option);
        // Only MAX spells out its quantity, since its name does not tell the number.
        if (option == "MAX" && q >= 1) text += " (" + Num(q) + ")";
        const Color background = option == "x1" ? CBurgundy : CPurple;
        auto& button = spins.Add(CreateCompactButton(std::move(text), background, [this, q] {
            if (q > 0) SpinSlots(q);
        }));
        StyleBulkButton(button, background, CIvory, 130.0f, 42.0f);
        button.Name("slot-spin-" + std::string(option))
            .MarginRight(5.0f)
            .MarginBottom(5.0f)
            .SetEnabled(q >= 1 && spinnable);
        // Only the spin buttons are held, not the ticket buttons. The x1 and x10 ones are held a
        // second time under their own handles.
        slotBulkButtonsV22_.push_back(Engine::MakeWeak(button));
        if (option == "x1") slotSpinOneButton_ = Engine::MakeWeak(button);
        if (option == "x10") slotSpinTenButton_ = Engine::MakeWeak(button);
    }
    return spins;
}

// The caller must have checked that both the player and the machine exist, as neither is tested
// again here.
void SlotsPage::BuildPoolAndHistory(Element& content) {
    const RPG::SlotMachineDefinition& machine = *lobby_.SlotMachine();
    Element& pool = content.Add(CreateWideInfoCard()).Name("slot-pool").MarginTop(14.0f);
    pool.Add(CreateLabel("POOL E PROBABILIDADES", 12, CGoldSoft, true));
    for (const RPG::SlotRewardEntry& entry : machine.Entries()) {
        // Entries that are not configured get no row, so the list can be shorter than the
        // machine's own.
        if (!entry.IsConfigured()) continue;
        const bool jackpot = entry.Jackpot();
        Element& row = pool.Add(CreateListRow()).Class("slot-pool-row");
        row.Add(CreateLabel(jackpot ? "★ JACKPOT" : "RECOMPENSA", 10, jackpot ? CGoldSoft : CMuted, true))
            .Width(110.0f)
            .FlexShrink(0.0f);
        row.Add(CreateLabel(
                    std::string(GetSlotSymbolV17(&entry.Reward())) + "  " + entry.Reward().GetDisplayText(1),
                    12, jackpot ? CIvory : CText, true))
            .FlexGrow(1.0f)
            .FlexBasis(0.0f)
            .WhiteSpaceMode(Engine::WhiteSpace::Normal);
        // The entry is taken by reference in the loop, so the address passed here is that of the
        // machine's own entry and not of a copy. A probability of 0.125 becomes 12.5 and is shown
        // without trailing zeros.
        const double chance = static_cast<double>(machine.GetProbability01(&entry)) * 100.0;
        row.Add(CreateLabel(Engine::FormatNumber(chance, "0.##", Engine::NumberCulture::Device()) + "%", 10,
                            CPurpleSoft, true))
            .Width(90.0f)
            .FlexShrink(0.0f)
            .AlignText(Engine::TextAlign::Right);
    }

    const Player::PlayerData* player = lobby_.Player();
    const auto history = player->SlotHistory();
    // With no spins yet the history card is left out entirely, rather than shown empty.
    if (history.empty()) return;
    Element& card = content.Add(CreateWideInfoCard()).Name("slot-history").MarginTop(14.0f);
    card.Add(CreateLabel("ÚLTIMOS GIROS", 12, CGoldSoft, true));
    for (const std::string& entry : history) {
        card.Add(CreateLabel("• " + entry, 11, CText, false))
            .WhiteSpaceMode(Engine::WhiteSpace::Normal)
            .MarginTop(5.0f);
    }
}

// Leaves the purchase to the player, which reports through the message whether it went through or
// not. The lobby is refreshed and the slot page opened again in both cases.
void SlotsPage::BuySlotTickets(std::int32_t quantity) {
    Player::PlayerData* player = lobby_.Player();
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();
    if (player == nullptr || machine == nullptr) {
        lobby_.ShowFeedback(kNotConfigured, false);
        return;
    }
    std::string message;
    const bool bought = player->TryBuySlotTickets(quantity, machine, message);
    lobby_.ShowFeedback(message, bought);
    lobby_.RefreshEverything();
    // The labels and quantities of the bulk buttons date from the last build, so the page is
    // opened anew after the balances may have changed.
    lobby_.OpenPage(LobbyPage::Slots);
}

// Starts at most one sequence at a time: a call while one is playing returns before the player is
// asked to spin, so it makes no request for more results.
void SlotsPage::SpinSlotsAnimatedV17(std::int32_t count) {
    // A sequence its owner stopped without telling us (its object went inactive) is no longer playing.
    if (slotAnimationPlaying_ && !slotAnimationRoutine_.Running()) slotAnimationPlaying_ = false;
    if (slotAnimationPlaying_) return;
    Player::PlayerData* player = lobby_.Player();
    const RPG::SlotMachineDefinition* machine = lobby_.SlotMachine();
    if (player == nullptr || machine == nullptr) {
        lobby_.ShowFeedback(kNotConfigured, false);
        return;
    }
    std::vector<RPG::SlotSpinResult> results;
    std::string message;
    // The outcome is settled here, before any reel moves. The routine only receives finished
    // results, so skipping or stopping it cannot change what was drawn.
    const bool spun = player->TrySpinSlots(machine, count, results, message);
    // An empty batch is treated as a failure even when the spin reports success, as there would be
    // nothing for the reels to stop on.
    if (!spun || results.empty()) {
        lobby_.ShowFeedback(message, false);
        return;
    }
    // The handle is kept so that a later call can tell whether the sequence still runs, and so
    // that it can be stopped.
    slotAnimationRoutine_ = lobby_.Host().StartRoutine(AnimateSlotResultsV17(std::move(results), message));
}

// May be called with nothing playing: only stopping the routine depends on it running, while the
// flags and effects are reset regardless.
void SlotsPage::StopSlotAnimationImmediately() {
    if (slotAnimationRoutine_.Running()) lobby_.Host().StopRoutine(slotAnimationRoutine_);
    slotAnimationRoutine_ = {};
    slotAnimationPlaying_ = false;
    slotSkipRequested_ = false;
    // A stopped routine does not reach its own end, so the effects are put back to rest here
    // rather than left halfway.
    juice_.ResetSlotJuiceV19();
}

// The order matters: the sequence is stopped and its effects reset while the handles still lead to
// the elements, and only then are the handles dropped. Clearing them first would leave the reset
// with nothing to act on.
void SlotsPage::ClearV17VisualReferences() {
    StopSlotAnimationImmediately();
    juice_.ClearSlotJuiceReferencesV19();
    stage_.Forget();
    slotSpinOneButton_ = {};
    slotSpinTenButton_ = {};
    slotSkipButton_ = {};
    slotBulkButtonsV22_.clear();
}

}  // namespace Velmo::UI
