#pragma once

// The root of one screen's element tree: it turns window input into element events, recomputes styles,
// lays out, runs element timers and hosts popups and tooltips on a top layer.
//
// Everything is laid out in reference units: the panel is 1600 × 900 scaled to the window with "match
// 0.5" (scale = √(w/1600) · √(h/900)), so the root measures window size ÷ scale. Input arrives in window
// pixels and is converted through the scale. Panels draw and take input by their sorting order (see
// PanelStack).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/element.h"
#include "engine/ui/text_measurer.h"

namespace Velmo::Engine {

struct ScheduledTaskState;

class Panel {
public:
    static constexpr float kReferenceWidth = 1600.0f;
    static constexpr float kReferenceHeight = 900.0f;
    // How long the pointer rests on an element before its tooltip shows.
    static constexpr double kTooltipDelaySeconds = 0.5;

    Panel();
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // The screen's content; fills the panel and lets the pointer through where nothing else takes it.
    Element& Root() { return *root_; }
    // Above the content: dropdown lists, tooltips and other popups.
    Element& TopLayer() { return *topLayer_; }

    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int SortingOrder() const { return sortingOrder_; }

    void SetWindowSize(float width, float height);
    // Lays the panel out at this scale instead of "match 0.5", so a document can be seen at its own pixel
    // size in any window; 0 goes back to matching.
    void SetFixedScale(float scale);
    float Scale() const { return scale_; }
    // The panel's size in reference units.
    Vector2 Size() const { return size_; }

    // Not owned; null goes back to the built-in ones (a SimpleTextMeasurer, a MemoryClipboard).
    void SetTextMeasurer(TextMeasurer* measurer);
    TextMeasurer& Measurer() const { return measurer_ ? *measurer_ : *defaultMeasurer_; }
    void SetClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }
    Clipboard& GetClipboard() const { return clipboard_ ? *clipboard_ : *defaultClipboard_; }

    // One frame: timers, tooltip, then styles and layout.
    void Update(double seconds);
    // Recomputes dirty styles, lays out, sends geometry-changed events and places the tooltip.
    void UpdateLayout();
    double Time() const { return time_; }

    // Whether anything that shows may have changed since the last ClearPaintDirty: a computed style, a
    // layout box, a text, a scroll offset, a caret, the tree itself. A painter that finds it clear (and
    // has nothing of its own to show, such as a caret's blink) can skip the frame.
    bool PaintDirty() const { return paintDirty_; }
    void MarkPaintDirty() { paintDirty_ = true; }
    void ClearPaintDirty() { paintDirty_ = false; }

    // Input in window pixels.
    void PointerMove(float x, float y);
    void PointerDown(float x, float y, int button = kPrimaryButton);
    void PointerUp(float x, float y, int button = kPrimaryButton);
    // The pointer left the window: nothing is hovered any more.
    void PointerExit();
    void Wheel(float dx, float dy);
    void KeyDown(Key key, KeyModifiers modifiers = {});
    void TextInput(std::string_view utf8);

    // The topmost element under a point in panel units, or null.
    Element* Pick(Vector2 point);
    Vector2 PointerPosition() const { return pointer_; }
    // Whether something of this panel is under the window point (for PanelStack).
    bool TakesPointerAt(float x, float y);

    Element* Focused() const { return focused_.Get(); }
    void Focus(Element* element);
    void Blur() { Focus(nullptr); }
    // The next (or previous) element that can take focus, in tree order, wrapping around.
    void MoveFocus(bool forward);

    Element* Hovered() const;
    // Moves, the release and the wheel go to the element until the button is released. Taking the pointer
    // from a pressed button cancels its click (a scroll view starting a drag over it).
    void CapturePointer(Element& element);
    Element* Captured() const { return captured_.Get(); }

    // The tooltip shown now, if any.
    Element* Tooltip() const { return tooltip_.Get(); }

    Vector2 WindowToPanel(float x, float y) const { return {x / scale_, y / scale_}; }
    LifetimeToken Token() const { return lifetime_.Token(); }

private:
    friend class ElementCore;

    struct TaskEntry {
        std::shared_ptr<ScheduledTaskState> state;
        std::uint32_t generation;
    };

    void ForgetSubtree(Element& subtree);
    void RegisterTask(const std::shared_ptr<ScheduledTaskState>& task);
    void RunTasks(double milliseconds);
    void UpdateStyles();
    void SendGeometryEvents();
    void SetHovered(Element* target);
    void SetActive(Element* target);
    void UpdateTooltip(double seconds);
    void HideTooltip();
    void PlaceTooltip();
    // A tip goes with its element: once the owner is hidden (a click closed its screen under the resting
    // pointer) the tip goes and none shows for it. True when it dropped them.
    bool DropTooltipOfHiddenOwner();
    Element* EventTargetForKeys();

    std::unique_ptr<Element> frame_;
    Element* root_ = nullptr;
    Element* topLayer_ = nullptr;
    int sortingOrder_ = 0;
    float scale_ = 1.0f;
    float fixedScale_ = 0.0f;
    Vector2 window_{kReferenceWidth, kReferenceHeight};
    Vector2 size_{kReferenceWidth, kReferenceHeight};
    double time_ = 0.0;
    bool paintDirty_ = true;
    std::unique_ptr<TextMeasurer> defaultMeasurer_;
    std::unique_ptr<Clipboard> defaultClipboard_;
    TextMeasurer* measurer_ = nullptr;
    Clipboard* clipboard_ = nullptr;
    std::vector<TaskEntry> tasks_;

    Vector2 pointer_;
    std::vector<Weak<Element>> hoverChain_;   // outermost first
    std::vector<Weak<Element>> activeChain_;  // the pressed element and its ancestors
    Weak<Element> captured_;
    Weak<Element> clickCandidate_;
    int pressedButton_ = -1;
    Weak<Element> focused_;
    Key pendingDeadKey_ = Key::Unknown;

    Weak<Element> tooltipOwner_;
    Weak<Element> tooltip_;
    double tooltipWait_ = 0.0;
    Lifetime lifetime_;
};

}  // namespace Velmo::Engine
