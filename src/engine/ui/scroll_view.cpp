/*
 * Shows a movable window onto a larger content element by translating it, and keeps two scrollbars
 * in step. Wheel, thumb drags, content drags and calls from code all end in ScrollTo, which stores
 * the wish and lets Apply clamp it to the current layout, move the content and update the bars.
 * Apply also runs when the content's geometry changes, so the offset follows content that grows or
 * shrinks. A press starts a drag state that moves advance and the release ends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/panel.h"

namespace Velmo::Engine {

namespace {

// The thumb comes back as a plain pointer; the scroller owns it, so it stays valid while the
// returned element is kept.
std::unique_ptr<Element> MakeScroller(bool vertical, Element*& thumb) {
    auto made = std::make_unique<Element>();
    Element& scroller =
        made->Class(vertical ? "scroll-view__vertical-scroller" : "scroll-view__horizontal-scroller")
            .Absolute();
    if (vertical) {
        scroller.Right(0).Top(0).Bottom(0).Width(8);
    } else {
        scroller.Left(0).Right(0).Bottom(0).Height(8);
    }
    Element& knob = scroller.Add(std::make_unique<Element>()).Class("scroll-view__thumb").Absolute();
    if (vertical) {
        // Only the cross axis is pinned here; UpdateBar sets the thumb's length and position.
        knob.Left(0).Right(0);
    } else {
        knob.Top(0).Bottom(0);
    }
    thumb = &knob;
    return made;
}

}  // namespace

ScrollView::ScrollView(ScrollMode mode) : Fluent("scroll-view"), mode_(mode) {
    OverflowHidden();
    content_ = &AddPart(std::make_unique<Element>()).Class("scroll-view__content").Absolute().Left(0).Top(0);
    // Pinning the far side ties the content to the viewport's width, so it can outgrow the view
    // only downwards. In Both mode neither side is pinned.
    if (mode_ == ScrollMode::Vertical) content_->Right(0);
    if (mode_ == ScrollMode::Horizontal) content_->Bottom(0);
    vertical_ = &AddPart(MakeScroller(true, verticalThumb_));
    horizontal_ = &AddPart(MakeScroller(false, horizontalThumb_));
    MarkAsPart(*verticalThumb_);
    MarkAsPart(*horizontalThumb_);
    vertical_->Hide();
    horizontal_->Hide();
    // The content's own size changes do not move the viewport, so they are watched here.
    content_->On(EventType::GeometryChanged, [this](Event&) { Apply(); });
}

bool ScrollView::Scrolls(bool vertical) const {
    return mode_ == ScrollMode::Both || (mode_ == ScrollMode::Vertical) == vertical;
}

Vector2 ScrollView::MaxScrollOffset() const {
    const Rect view = LayoutBox();
    const Rect content = content_->LayoutBox();
    // Content 500 high in a view of 200 scrolls by at most 300; shorter content, or an axis the
    // mode excludes, gives 0.
    return {Scrolls(false) ? std::max(0.0f, content.width - view.width) : 0.0f,
            Scrolls(true) ? std::max(0.0f, content.height - view.height) : 0.0f};
}

ScrollView& ScrollView::ScrollTo(Vector2 offset) {
    // The wish is kept unclamped, so an offset asked for before the content is laid out is reached
    // once it has grown enough.
    requested_ = offset;
    Apply();
    return *this;
}

// Steps start from the clamped offset, so turning back at an end responds at once instead of first
// undoing the overshoot.
ScrollView& ScrollView::ScrollBy(Vector2 delta) { return ScrollTo(offset_ + delta); }

void ScrollView::ScrollIntoView(const Element& element) {
    // Elements outside the content, and the content itself, leave the view where it is.
    if (!content_->IsAncestorOf(element) || &element == content_) return;
    const Transform2D content = content_->WorldTransform();
    if (!content.Invertible()) return;
    const Rect bound = element.WorldBound();
    // Undoing the content's transform, scroll translation included, gives positions that can be
    // compared with offsets directly.
    const Vector2 start = content.Unapply({bound.x, bound.y});
    const Vector2 end = content.Unapply({bound.Right(), bound.Bottom()});
    const Rect view = LayoutBox();
    Vector2 next = offset_;
    // Moves as little as needed: with a view of 100 at offset 0, an element from 150 to 180 gives
    // 80. For one from 50 to 250 the first line gives 150 and the second takes it back to 50, so
    // the start wins when the element does not fit.
    auto fit = [](float& offset, float from, float to, float size) {
        if (to - offset > size) offset = to - size;
        if (from < offset) offset = from;
    };
    fit(next.x, start.x, end.x, view.width);
    fit(next.y, start.y, end.y, view.height);
    ScrollTo(next);
}

void ScrollView::Apply() {
    const Vector2 max = MaxScrollOffset();
    offset_ = {std::clamp(requested_.x, 0.0f, max.x), std::clamp(requested_.y, 0.0f, max.y)};
    content_->SetTranslation(-offset_);
    const Rect view = LayoutBox();
    const Rect content = content_->LayoutBox();
    UpdateBar(*vertical_, *verticalThumb_, true, view.height, content.height);
    UpdateBar(*horizontal_, *horizontalThumb_, false, view.width, content.width);
}

void ScrollView::UpdateBar(Element& scroller, Element& thumb, bool vertical, float viewport, float content) {
    const bool shown = Scrolls(vertical) && content > viewport && viewport > 0.0f;
    // Only real changes touch the style, so a layout pass does not mark itself dirty again.
    if (shown != (scroller.Style().display == Display::Flex)) scroller.Displayed(shown);
    if (!shown) return;
    // A view of 200 over content of 800 gives a thumb of 25 percent; at the last offset, 600, it
    // starts at 75 percent and ends flush with the track.
    const float size = 100.0f * viewport / content;
    const float start = 100.0f * (vertical ? offset_.y : offset_.x) / content;
    const StyleValue sizeValue = Length::Percent(size);
    const StyleValue startValue = Length::Percent(start);
    const StyleProperty sizeProperty = vertical ? StyleProperty::Height : StyleProperty::Width;
    const StyleProperty startProperty = vertical ? StyleProperty::Top : StyleProperty::Left;
    const StyleValue* currentSize = thumb.CodeStyle().Find(sizeProperty);
    const StyleValue* currentStart = thumb.CodeStyle().Find(startProperty);
    if (!currentSize || *currentSize != sizeValue) thumb.SetStyle(sizeProperty, sizeValue);
    if (!currentStart || *currentStart != startValue) thumb.SetStyle(startProperty, startValue);
}

void ScrollView::HandleEvent(Event& event) {
    Panel* panel = OwnerPanel();
    switch (event.type) {
        case EventType::Wheel: {
            // Compared after the clamped scroll, so a wheel step that moved nothing is not
            // consumed.
            const Vector2 before = offset_;
            Vector2 delta = event.wheelDelta * kWheelStep;
            // A plain wheel turns a horizontal-only view sideways.
            if (mode_ == ScrollMode::Horizontal && delta.x == 0.0f) delta = {delta.y, 0.0f};
            ScrollBy(delta);
            // An inner view at its end lets the wheel through to an outer one.
            if (!(offset_ == before)) event.StopPropagation();
            break;
        }
        case EventType::PointerDown:
            // Other buttons, and a second press during a drag, do not restart it.
            if (event.button != kPrimaryButton || drag_ != Drag::None) break;
            dragStart_ = event.position;
            // Moves are measured from the press, so going past an end and back returns the content
            // to the same spot under the pointer.
            dragStartOffset_ = offset_;
            if (event.target == verticalThumb_ || event.target == horizontalThumb_) {
                drag_ = event.target == verticalThumb_ ? Drag::VerticalThumb : Drag::HorizontalThumb;
                if (panel) panel->CapturePointer(Self());
            } else {
                // The pointer is not captured yet, so a press that stays within the threshold can
                // still become a click on a child.
                drag_ = Drag::Pending;
            }
            event.StopPropagation();
            break;
        case EventType::PointerMove: {
            if (drag_ == Drag::None) break;
            const Vector2 moved = event.position - dragStart_;
            if (drag_ == Drag::Pending && moved.Length() >= kDragThreshold) {
                drag_ = Drag::Content;
                // Taking the pointer cancels the click of whatever the press started on.
                if (panel) panel->CapturePointer(Self());
            }
            const Rect view = WorldBound();
            const Rect content = content_->LayoutBox();
            if (drag_ == Drag::Content) {
                // Subtracting makes the content follow the pointer: dragging up by 30 raises the
                // offset by 30.
                ScrollTo(dragStartOffset_ -
                         Vector2{Scrolls(false) ? moved.x : 0.0f, Scrolls(true) ? moved.y : 0.0f});
            } else if (drag_ == Drag::VerticalThumb && view.height > 0.0f) {
                // The track stands for the whole content: in a view of 200 over 800, moving the
                // thumb by 10 scrolls by 40.
                ScrollTo({offset_.x, dragStartOffset_.y + moved.y * content.height / view.height});
            } else if (drag_ == Drag::HorizontalThumb && view.width > 0.0f) {
                ScrollTo({dragStartOffset_.x + moved.x * content.width / view.width, offset_.y});
            }
            // While the drag is still pending, moves go on to other handlers.
            if (drag_ != Drag::Pending) event.StopPropagation();
            break;
        }
        case EventType::PointerUp:
            if (event.button == kPrimaryButton) drag_ = Drag::None;
            break;
        default:
            break;
    }
}

void ScrollView::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    // Only the wish is copied; the copy clamps it against its own layout when Apply next runs.
    if (const auto* view = dynamic_cast<const ScrollView*>(&source)) requested_ = view->requested_;
}

}  // namespace Velmo::Engine
