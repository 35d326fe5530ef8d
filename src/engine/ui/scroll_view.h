#pragma once

// A viewport onto content larger than itself, scrolled by the wheel, by dragging the content or by
// dragging the bar's thumb.
//
// Children added to a scroll view go into its content container. The offset is kept within the content
// (0 up to content size minus viewport size); the offset asked for is remembered, so a caller that
// rebuilds the content and restores the offset it read gets it back once the new content is laid out.
// Parts, for style sheets: .scroll-view__content, .scroll-view__vertical-scroller,
// .scroll-view__horizontal-scroller and their .scroll-view__thumb.

#include "engine/ui/element.h"

namespace Velmo::Engine {

enum class ScrollMode : std::uint8_t { Vertical, Horizontal, Both };

class ScrollView : public Fluent<ScrollView, Element> {
public:
    // Panel units one wheel step scrolls.
    static constexpr float kWheelStep = 40.0f;
    // How far a press must move before it becomes a drag of the content rather than a click.
    static constexpr float kDragThreshold = 8.0f;

    explicit ScrollView(ScrollMode mode = ScrollMode::Vertical);

    Element& ContentContainer() override { return *content_; }
    Element& Content() { return *content_; }
    Element& VerticalScroller() { return *vertical_; }

    Vector2 ScrollOffset() const { return offset_; }
    Vector2 MaxScrollOffset() const;
    ScrollView& ScrollTo(Vector2 offset);
    ScrollView& ScrollBy(Vector2 delta);
    // Scrolls the least that shows the element (a descendant of the content) whole, or its start.
    void ScrollIntoView(const Element& element);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<ScrollView>(mode_); }
    void CopyFrom(const Element& source) override;
    void HandleEvent(Event& event) override;
    void OnGeometryChanged() override { Apply(); }

private:
    enum class Drag : std::uint8_t { None, Pending, Content, VerticalThumb, HorizontalThumb };

    bool Scrolls(bool vertical) const;
    void Apply();
    void UpdateBar(Element& scroller, Element& thumb, bool vertical, float viewport, float content);

    ScrollMode mode_;
    Element* content_ = nullptr;
    Element* vertical_ = nullptr;
    Element* verticalThumb_ = nullptr;
    Element* horizontal_ = nullptr;
    Element* horizontalThumb_ = nullptr;
    Vector2 requested_;
    Vector2 offset_;
    Drag drag_ = Drag::None;
    Vector2 dragStart_;
    Vector2 dragStartOffset_;
};

}  // namespace Velmo::Engine
