#include "engine/ui/panel.h"
#include "engine/ui/text_element.h"

// A panel's tooltip: the tooltip text of the innermost hovered element that has one, shown on the top
// layer near the pointer once the pointer has rested there, and kept inside the panel.

namespace Velmo::Engine {

namespace {
constexpr Vector2 kTooltipOffset{12.0f, 18.0f};
}

void Panel::UpdateTooltip(double seconds) {
    if (DropTooltipOfHiddenOwner()) return;
    Element* owner = tooltipOwner_.Get();
    if (!owner || tooltip_ || owner->OwnerPanel() != this) return;
    tooltipWait_ += seconds;
    if (tooltipWait_ < kTooltipDelaySeconds) return;
    Label& tip = topLayer_->Add(std::make_unique<Label>(owner->TooltipText()))
                     .Class("tooltip")
                     .Absolute()
                     .Left(pointer_.x + kTooltipOffset.x)
                     .Top(pointer_.y + kTooltipOffset.y)
                     .Picking(PickingMode::Ignore);
    tooltip_ = tip.Handle();
}

bool Panel::DropTooltipOfHiddenOwner() {
    const Element* owner = tooltipOwner_.Get();
    if (!owner || owner->DisplayedInHierarchy()) return false;
    HideTooltip();
    tooltipOwner_ = {};
    return true;
}

void Panel::HideTooltip() {
    tooltipWait_ = 0.0;
    if (Element* tip = tooltip_.Get()) tip->RemoveFromHierarchy();
    tooltip_ = {};
}

void Panel::PlaceTooltip() {
    // Layout has just computed the styles that may have hidden the owner.
    if (DropTooltipOfHiddenOwner()) return;
    Element* tip = tooltip_.Get();
    if (!tip) return;
    const Rect box = tip->LayoutBox();
    // Flip to the other side of the pointer where it would leave the panel; only ever once, so the
    // next layout settles.
    if (box.Right() > size_.x && box.x > pointer_.x) tip->Left(std::max(0.0f, pointer_.x - box.width));
    if (box.Bottom() > size_.y && box.y > pointer_.y) tip->Top(std::max(0.0f, pointer_.y - box.height));
}

}  // namespace Velmo::Engine
