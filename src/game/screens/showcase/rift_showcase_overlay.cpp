/*
 * Builds an element tree into a host, finds the parts to animate once, and then changes them
 * through weak handles. The host owns the tree, so every handle is tested before use: the tree can
 * go away on its own, and a template need not contain all the parts. Build comes first and
 * replaces an earlier overlay; ShowCue then sets the texts and Animate decides whether they can be
 * seen. Remove detaches the tree and forgets the handles.
 */
#include "game/screens/showcase/rift_showcase_overlay.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/document_builder.h"

namespace Velmo::RiftAAA {

namespace {

using Engine::Element;
using Engine::Length;
using Engine::PickingMode;

constexpr Engine::Color kPlateBackground{0.03f, 0.04f, 0.08f, 0.86f};
constexpr Engine::Color kNameColor{1.0f, 0.96f, 0.86f, 1.0f};
constexpr Engine::Color kEventColor{0.94f, 0.79f, 0.53f, 1.0f};
constexpr Engine::Color kQuoteColor{0.91f, 0.9f, 0.96f, 1.0f};
// One strength for each cut bar, applied to opacity and width. At full pulse the bars stretch to
// about 1.42, 1.25 and 1.62 times their width.
constexpr std::array<float, 3> kCutFactors = {1.0f, 0.72f, 1.32f};

void Fill(Element& element) { element.Absolute().Left(0).Right(0).Top(0).Bottom(0); }

}  // namespace

// The host owns the elements, so without this they would stay on screen after this object is gone.
RiftShowcaseOverlay::~RiftShowcaseOverlay() { Remove(); }

// Uses the names LookUp searches for, but makes no cut bars, orbs, scan line or wave bars; Animate
// skips those.
void RiftShowcaseOverlay::BuildFallback(Element& overlay) {
    Element& root = overlay;
    root.AddClass("rzu-root");
    auto& flash = root.Add(std::make_unique<Element>()).Name("rift-flash").Opacity(0.0f);
    Fill(flash);
    auto& plate = root.Add(std::make_unique<Element>())
                      .Name("rift-title-plate")
                      .Absolute()
                      .Left(Length::Percent(26))
                      .Right(Length::Percent(26))
                      .Top(Length::Percent(18))
                      .PaddingTop(10)
                      .PaddingBottom(10)
                      .AlignItems(Engine::Align::Center)
                      .BackgroundColor(kPlateBackground);
    // Small enough that the plate stays clear of the phase line above the dice.
    plate.Add(std::make_unique<Engine::Label>())
        .Name("rift-name")
        .FontSize(15)
        .Bold()
        .LetterSpacing(3)
        .TextColor(kNameColor);
    plate.Add(std::make_unique<Engine::Label>())
        .Name("rift-event")
        .FontSize(10)
        .Bold()
        .LetterSpacing(2)
        .TextColor(kEventColor);
    plate.Add(std::make_unique<Engine::Label>())
        .Name("rift-quote")
        .FontSize(12)
        .Italic()
        .MarginTop(2)
        .TextColor(kQuoteColor);
}

void RiftShowcaseOverlay::Build(Element& host, const Engine::LayoutDocument* layout,
                                std::shared_ptr<const Engine::StyleSheet> sheet, const Look& look) {
    // Two overlays would otherwise lie on top of each other when the host is built into again.
    Remove();
    std::unique_ptr<Element> built;
    if (layout != nullptr) {
        auto made = Engine::BuildDocument(*layout);
        if (made) {
            built = std::move(*made);
        } else {
            // A template that cannot be built is not fatal: built stays null and the fallback
            // below is used.
            Engine::Log::Warning("[Velmo RiftAAA] " + made.Error());
        }
    }
    if (!built) {
        built = std::make_unique<Element>();
        BuildFallback(*built);
    }
    Element& overlay = host.Add(std::move(built));
    overlay.SetName(kOverlayName);
    Fill(overlay);
    // Lets the combat screen show through the full-size root.
    overlay.BackgroundColor(Engine::Color::Clear());
    if (sheet) overlay.AddStyleSheet(std::move(sheet));
    overlay.ForEach([](Element& element) { element.SetPicking(PickingMode::Ignore); });
    overlay_ = Engine::MakeWeak(&overlay);
    // Must follow the building of the tree and come before the settings below, which all go
    // through the handles.
    LookUp(overlay);

    if (auto* name = name_.Get()) name->SetText(look.heroName);
    // Stands until the first ShowCue replaces it.
    if (auto* event = event_.Get()) event->SetText("RIFT // SIGNATURE");
    if (auto* quote = quote_.Get()) quote->SetText({});
    // The third bar is the first colour three quarters of the way to white.
    const std::array<Engine::Color, 3> colours = {
        look.first, look.second, Engine::Color::Lerp(look.first, Engine::Color::White(), 0.75f)};
    for (std::size_t i = 0; i < cuts_.size(); ++i) {
        if (Element* cut = cuts_[i].Get()) cut->BackgroundColor(colours[i]);
    }
    if (Element* flash = flash_.Get()) flash->Opacity(0.0f).Hide();
    // Stays invisible until Animate runs with an active cue.
    if (Element* plate = titlePlate_.Get()) plate->Opacity(0.0f);
}

// These names and classes are the contract with the templates: an element renamed there is no
// longer found and stays still.
void RiftShowcaseOverlay::LookUp(Element& overlay) {
    name_ = Engine::MakeWeak(overlay.Q<Engine::TextElement>("rift-name"));
    quote_ = Engine::MakeWeak(overlay.Q<Engine::TextElement>("rift-quote"));
    event_ = Engine::MakeWeak(overlay.Q<Engine::TextElement>("rift-event"));
    titlePlate_ = Engine::MakeWeak(overlay.Q("rift-title-plate"));
    flash_ = Engine::MakeWeak(overlay.Q("rift-flash"));
    cuts_ = {Engine::MakeWeak(overlay.Q("rift-cut-a")), Engine::MakeWeak(overlay.Q("rift-cut-b")),
             Engine::MakeWeak(overlay.Q("rift-cut-c"))};
    orbA_ = Engine::MakeWeak(overlay.Q("rift-orb-a"));
    orbB_ = Engine::MakeWeak(overlay.Q("rift-orb-b"));
    scanline_ = Engine::MakeWeak(overlay.Q("rift-scanline"));
    // The classes count from one, so index 0 looks for rzv-wave-1 and index 4 for rzv-wave-5.
    for (std::size_t i = 0; i < waves_.size(); ++i)
        waves_[i] = Engine::MakeWeak(overlay.QClass<Element>("rzv-wave-" + std::to_string(i + 1)));
}

// Also false when either side is gone, which makes the service build again.
bool RiftShowcaseOverlay::HangsIn(const Element* host) const {
    const Element* overlay = overlay_.Get();
    return overlay != nullptr && host != nullptr && overlay->Parent() == host;
}

void RiftShowcaseOverlay::Remove() {
    if (Element* overlay = overlay_.Get()) overlay->RemoveFromHierarchy();
    overlay_ = {};
    name_ = {};
    quote_ = {};
    event_ = {};
    titlePlate_ = {};
    flash_ = {};
    cuts_ = {};
    orbA_ = {};
    orbB_ = {};
    scanline_ = {};
    waves_ = {};
}

void RiftShowcaseOverlay::ShowCue(const std::string& quote, const std::string& eventTitle) {
    if (auto* label = quote_.Get()) label->SetText(quote);
    if (auto* label = event_.Get()) label->SetText(eventTitle);
}

// Every value is worked out afresh from the frame and nothing is accumulated here, so a dropped
// frame causes no drift.
void RiftShowcaseOverlay::Animate(const Frame& f) {
    const float pulse = f.pulse;
    const float intensity = f.intensity;
    if (Element* plate = titlePlate_.Get()) {
        // The factor above 1 makes the plate reach full opacity at a pulse of 0.625 and hold it
        // from about 21 % to 79 % of the cue, instead of peaking for an instant.
        plate->Opacity(f.cueActive ? Engine::Clamp01(1.6f * pulse) : 0.0f)
            .Scale(1.0f + 0.05f * intensity * pulse);
    }
    if (Element* quote = quote_.Get()) quote->Opacity(f.cueActive ? Engine::Clamp01(1.65f * pulse) : 0.0f);
    // The steepest of the three factors: the event title is full at a pulse of about 0.56, before
    // the quote at 0.61 and the plate.
    if (Element* event = event_.Get()) event->Opacity(f.cueActive ? Engine::Clamp01(1.8f * pulse) : 0.0f);
    if (Element* flash = flash_.Get()) flash->Opacity(0.0f);
    for (std::size_t i = 0; i < cuts_.size(); ++i) {
        Element* cut = cuts_[i].Get();
        if (cut == nullptr) continue;
        cut->Opacity(Engine::Clamp01(pulse * intensity * kCutFactors[i]))
            .ScaleX(0.8f + 0.62f * pulse * kCutFactors[i])
            .ScaleY(1.0f);
    }
    const float a = f.ambient;
    const auto clock = static_cast<float>(f.clock);
    if (Element* orb = orbA_.Get()) {
        // At ambient 1 the orb swells by 4.5 % either way, over about 9 s for vaeltriz and about 3
        // s otherwise.
        orb->Scale(1.0f + 0.045f * a * std::sin(clock * (f.vaeltriz ? 0.7f : 2.0f)))
            .Opacity(Engine::Clamp01(0.11f * pulse + 0.19f * a));
    }
    if (Element* orb = orbB_.Get()) {
        // A cosine at another rate keeps this orb out of step with the first.
        orb->Scale(1.0f + 0.065f * a * std::cos(1.1f * clock))
            .Opacity(Engine::Clamp01(0.16f * pulse + 0.17f * a));
    }
    if (Element* scan = scanline_.Get()) {
        const Element* host = overlay_ ? overlay_.Get()->Parent() : nullptr;
        const float h = host != nullptr ? host->LayoutBox().height : 0.0f;
        // Before the host has been laid out its height may be unusable, and the wrap below divides
        // by it. With ambient at 0 the line is transparent, so its position can stay.
        if (a > 0.0f && std::isfinite(h) && h > 1.0f) {
            const double travelled = f.clock * (f.vaeltriz ? 33.0 : 240.0);
            // Wraps the distance into the host's height: after 10 s at 240 a second in a host 1000
            // high, 2400 becomes 400. Doubles keep the motion even when the clock has run long.
            const double top = travelled - h * std::floor(travelled / h);
            scan->Top(Engine::Clamp(static_cast<float>(top), 0.0f, h));
        }
        scan->Opacity(Engine::Clamp01(0.53f * a));
    }
    // Without a cue the bars still move at 0.6 of the ambient strength; at ambient 1 they reach up
    // to about 61 % height, against 93 % at full pulse.
    const float c = Engine::Clamp01(pulse + 0.6f * a);
    for (std::size_t i = 0; i < waves_.size(); ++i) {
        Element* bar = waves_[i].Get();
        if (bar == nullptr) continue;
        const auto fi = static_cast<float>(i);
        // Each bar has its own phase and speed, from 3.1 for the first to 4.34 for the last, so
        // they do not move as a block. The absolute value keeps them from sinking below the 14 %
        // base.
        const float swing = std::fabs(std::sin(1.7f * fi + (0.31f * fi + 3.1f) * clock));
        bar->Height(Length::Percent(14.0f + 79.0f * c * swing))
            .Opacity(Engine::Clamp01(0.7f * pulse + 0.2f * a));
    }
}

}  // namespace Velmo::RiftAAA
