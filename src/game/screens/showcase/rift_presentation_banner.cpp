/*
 * Builds a panel with two labels in the UI tree, fills it for each caption and fades it by the
 * time left. Ensure has to run first, since Show, Upkeep and Hide do nothing without a banner;
 * Show then sets a caption and Upkeep follows every frame. The tree owns the elements, and this
 * class keeps only weak handles to them.
 */
#include "game/screens/showcase/rift_presentation_banner.h"

#include <memory>

#include "engine/core/numbers.h"
#include "engine/scene/weak_handle.h"
#include "game/screens/screen_document.h"

namespace Velmo::RiftPresentation {

namespace {

using Engine::Color;
using Engine::PickingMode;

constexpr Color kBannerBackground{0.025f, 0.028f, 0.065f, 0.87f};
constexpr Color kSubtitleColor{0.9f, 0.92f, 0.98f, 1.0f};
constexpr float kBorderAlpha = 0.58f;
// The banner stands in the band between the fighters' panels and the action bar, where the shell's
// toolbar stands on the other side, so it covers neither the hero's numbers nor a button; its bottom
// keeps the toolbar's, a gap above the bar.
constexpr float kBottom = Screens::kToolbarBottom;

}  // namespace

// The tree owns the banner and would keep it after this object is gone, so it is taken out here.
RiftPresentationBanner::~RiftPresentationBanner() { Remove(); }

void RiftPresentationBanner::Ensure(Engine::Element* root) {
    if (root == nullptr) return;
    Engine::Element* banner = banner_.Get();
    // Makes repeated calls cheap. The parent check catches a replaced root even while the old
    // banner is still alive.
    if (banner != nullptr && banner->Parent() == root) return;
    Remove();
    root_ = Engine::MakeWeak(*root);
    // Starts hidden because the labels have no text until Show. Ignoring picks leaves the pointer
    // to the screen, and a minimum height, not a fixed one, gives a wrapped title room to grow.
    auto& built = root->Add(std::make_unique<Engine::Element>())
                      .Name(kName)
                      .Picking(PickingMode::Ignore)
                      .Absolute()
                      .Left(28)
                      .Bottom(kBottom)
                      .Width(390)
                      .MinHeight(70)
                      .Padding(10, 16)
                      .BackgroundColor(kBannerBackground)
                      .BorderLeftWidth(4)
                      .BorderTopWidth(1)
                      .BorderRightWidth(1)
                      .BorderBottomWidth(1)
                      .BorderRadius(8)
                      .Hide();
    auto& title = built.Add(std::make_unique<Engine::Label>())
                      .Name("rift-presentation-title")
                      .Picking(PickingMode::Ignore)
                      .FontSize(17)
                      .Bold()
                      .WhiteSpaceMode(Engine::WhiteSpace::Normal);
    auto& subtitle = built.Add(std::make_unique<Engine::Label>())
                         .Name("rift-presentation-subtitle")
                         .Picking(PickingMode::Ignore)
                         .FontSize(11)
                         .MarginTop(4)
                         .TextColor(kSubtitleColor)
                         .WhiteSpaceMode(Engine::WhiteSpace::Normal);
    banner_ = Engine::MakeWeak(built);
    title_ = Engine::MakeWeak(title);
    subtitle_ = Engine::MakeWeak(subtitle);
}

void RiftPresentationBanner::Show(const std::string& title, const std::string& subtitle, Color color) {
    Engine::Element* banner = banner_.Get();
    if (banner == nullptr) return;
    if (Engine::Label* label = title_.Get()) label->Text(title).TextColor(color);
    if (Engine::Label* label = subtitle_.Get()) label->Text(subtitle);
    // Opacity goes back to 1 because Upkeep may have faded the caption before.
    banner->BorderColor(color.WithAlpha(kBorderAlpha)).Opacity(1.0f).Show();
}

void RiftPresentationBanner::Upkeep(double remaining) {
    Engine::Element* banner = banner_.Get();
    if (banner == nullptr) return;
    if (remaining > 0.0) {
        // Full until a third of a second is left, then linear: 0.2 s gives 0.6. Because this also
        // shows the banner, a Hide lasts only until the next Upkeep with time left.
        banner->Opacity(Engine::Clamp01(static_cast<float>(3.0 * remaining))).Show();
    } else {
        banner->Hide();
    }
}

void RiftPresentationBanner::Hide() {
    if (Engine::Element* banner = banner_.Get()) banner->Hide();
}

// A second call finds the handles empty and changes nothing, so Ensure, the destructor and the
// owner can each call it.
void RiftPresentationBanner::Remove() {
    if (Engine::Element* banner = banner_.Get()) banner->RemoveFromHierarchy();
    banner_ = {};
    title_ = {};
    subtitle_ = {};
    root_ = {};
}

}  // namespace Velmo::RiftPresentation
