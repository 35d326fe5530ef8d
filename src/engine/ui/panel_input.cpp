/*
 * Turns window input into element events. Moves, presses and releases bring the layout up to date,
 * convert the point to panel units and go to the captured element or the one picked under the
 * point. PointerDown records the pressed button, capture and click candidate; PointerUp clears
 * them and decides whether there was a click. Keys and text go to the focused element or else to
 * the root, with a dead key held back until later input settles it. Handlers may change the tree,
 * focus or capture in the middle of a call, so the order in which state is set and events are sent
 * matters.
 */
#include <algorithm>

#include "engine/ui/dead_keys.h"
#include "engine/ui/dispatch_scope.h"
#include "engine/ui/panel.h"

// Pointer, keyboard and focus handling of a panel, and its hit testing.

namespace Velmo::Engine {

namespace {

// Depth first, later siblings before earlier ones and children before their parent, so the hit is
// the element lying on top.
Element* PickIn(Element& e, const Transform2D& parentWorld, Vector2 point) {
    const ComputedStyle& style = e.Style();
    // Hidden hides the subtree for the pointer as it does for the eye.
    if (style.display == Display::None || style.visibility == Visibility::Hidden) return nullptr;
    const Transform2D world = parentWorld.Then(e.LocalTransform());
    // A transform with a scale of 0, for one, has no inverse to bring the point into local
    // coordinates.
    if (!world.Invertible()) return nullptr;
    const Vector2 local = world.Unapply(point);
    const Rect box = e.LayoutBox();
    const bool inside = Rect{0.0f, 0.0f, box.width, box.height}.Contains(local);
    // Clipping cuts off the children as well. Without it, a child that sticks out of its parent's
    // box can still be hit there.
    if (style.overflow == Overflow::Hidden && !inside) return nullptr;
    const auto& children = e.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Element* hit = PickIn(**it, world, point)) return hit;
    }
    // An element that ignores picking gives up only its own box; its children have had their
    // chance above.
    return inside && e.Picking() == PickingMode::Position ? &e : nullptr;
}

std::vector<Weak<Element>> ChainOf(Element* deepest) {
    std::vector<Weak<Element>> chain;
    for (Element* e = deepest; e; e = e->Parent()) chain.push_back(e->Handle());
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool ChainHas(const std::vector<Weak<Element>>& chain, const Element* e) {
    return std::any_of(chain.begin(), chain.end(), [&](const Weak<Element>& h) { return h.Get() == e; });
}

Event PointerEvent(EventType type, Vector2 position, int button) {
    Event event;
    event.type = type;
    event.position = position;
    event.button = button;
    return event;
}

// Keys that produce no text end a pending dead key; letters and space may still compose with it.
bool CancelsDeadKey(Key key) {
    switch (key) {
        case Key::Space:
        case Key::A:
        case Key::C:
        case Key::V:
        case Key::X:
        case Key::Z:
        case Key::Unknown:
            return false;
        default:
            return true;
    }
}

}  // namespace

Element* Panel::Pick(Vector2 point) { return PickIn(*frame_, Transform2D{}, point); }

bool Panel::TakesPointerAt(float x, float y) {
    UpdateLayout();
    return Pick(WindowToPanel(x, y)) != nullptr;
}

Element* Panel::Hovered() const { return hoverChain_.empty() ? nullptr : hoverChain_.back().Get(); }

void Panel::SetHovered(Element* target) {
    // The new chain is in place before any event goes out, so a handler that asks for Hovered sees
    // the new target. Going from a child B to its sibling C leaves B and enters C; their parent is
    // in both chains and hears nothing.
    std::vector<Weak<Element>> previous = std::move(hoverChain_);
    hoverChain_ = ChainOf(target);
    const Vector2 at = pointer_;
    // Leaves first, innermost first, then enters, outermost first (like mouseleave and mouseenter).
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        Element* e = it->Get();
        if (!e || e->OwnerPanel() != this || ChainHas(hoverChain_, e)) continue;
        e->SetPseudoState(PseudoState::Hover, false);
        Event event = PointerEvent(EventType::PointerLeave, at, kPrimaryButton);
        DispatchTo(*e, event);
    }
    // A copy, since a handler that removes elements makes ForgetSubtree erase from hoverChain_
    // during the loop.
    const std::vector<Weak<Element>> entering = hoverChain_;
    for (const Weak<Element>& handle : entering) {
        Element* e = handle.Get();
        if (!e || e->OwnerPanel() != this || ChainHas(previous, e)) continue;
        e->SetPseudoState(PseudoState::Hover, true);
        Event event = PointerEvent(EventType::PointerEnter, at, kPrimaryButton);
        DispatchTo(*e, event);
    }
    // The tooltip belongs to the innermost hovered element that has one.
    Element* owner = nullptr;
    for (auto it = hoverChain_.rbegin(); it != hoverChain_.rend() && !owner; ++it) {
        Element* e = it->Get();
        if (e && !e->TooltipText().empty()) owner = e;
    }
    if (owner != tooltipOwner_.Get()) {
        HideTooltip();
        tooltipOwner_ = owner ? owner->Handle() : Weak<Element>();
    }
}

void Panel::SetActive(Element* target) {
    // The old chain is cleared first, so ancestors shared with the new one end up active. A null
    // target just clears.
    for (const Weak<Element>& handle : activeChain_) {
        if (Element* e = handle.Get()) e->SetPseudoState(PseudoState::Active, false);
    }
    activeChain_ = ChainOf(target);
    for (const Weak<Element>& handle : activeChain_) {
        if (Element* e = handle.Get()) e->SetPseudoState(PseudoState::Active, true);
    }
}

void Panel::CapturePointer(Element& element) {
    if (element.OwnerPanel() != this) return;
    if (clickCandidate_.Get() != &element) clickCandidate_ = {};
    captured_ = element.Handle();
}

void Panel::PointerMove(float x, float y) {
    DispatchScope scope;
    UpdateLayout();
    pointer_ = WindowToPanel(x, y);
    SetHovered(Pick(pointer_));
    // Hover follows the point even while another element holds the capture and gets the move.
    Element* target = captured_ ? captured_.Get() : Hovered();
    if (!target || !target->EnabledInHierarchy()) return;
    // With no button held the event still names the primary one, so its button does not tell
    // whether anything is pressed.
    Event event =
        PointerEvent(EventType::PointerMove, pointer_, pressedButton_ < 0 ? kPrimaryButton : pressedButton_);
    DispatchTo(*target, event);
}

void Panel::PointerDown(float x, float y, int button) {
    DispatchScope scope;
    UpdateLayout();
    pointer_ = WindowToPanel(x, y);
    HideTooltip();
    tooltipOwner_ = {};
    Element* target = Pick(pointer_);
    SetHovered(target);
    // Read back through the hover chain, because a leave or enter handler may have removed the
    // picked element.
    target = Hovered();
    if (pressedButton_ >= 0) {
        // A second button while one is held: its events go where the first one's go, with no new click.
        if (Element* held = captured_ ? captured_.Get() : target; held && held->EnabledInHierarchy()) {
            Event event = PointerEvent(EventType::PointerDown, pointer_, button);
            DispatchTo(*held, event);
        }
        return;
    }
    // A disabled element takes the press and does nothing with it.
    if (!target || !target->EnabledInHierarchy()) {
        Blur();
        return;
    }
    // Focus goes to the nearest ancestor that can take it; where there is none, the null clears
    // the focus.
    Element* focusable = target;
    while (focusable && !focusable->CanFocus()) focusable = focusable->Parent();
    Focus(focusable);
    if (!target->OwnerPanel()) return;  // a focus handler removed it
    // Set before the event, so a PointerDown handler can call CapturePointer to take the pointer
    // over and cancel the click.
    pressedButton_ = button;
    captured_ = target->Handle();
    clickCandidate_ = button == kPrimaryButton ? target->Handle() : Weak<Element>();
    SetActive(target);
    Event event = PointerEvent(EventType::PointerDown, pointer_, button);
    DispatchTo(*target, event);
}

void Panel::PointerUp(float x, float y, int button) {
    DispatchScope scope;
    UpdateLayout();
    pointer_ = WindowToPanel(x, y);
    Element* target = captured_ ? captured_.Get() : Pick(pointer_);
    if (target && target->EnabledInHierarchy()) {
        Event event = PointerEvent(EventType::PointerUp, pointer_, button);
        DispatchTo(*target, event);
    }
    // Releasing a second button sends its event above but leaves the first one's press, capture
    // and click candidate alone.
    if (button != pressedButton_) return;
    // Read after the PointerUp event, whose handler may still cancel the click, and before the
    // press state is cleared for the click's handler.
    Element* candidate = clickCandidate_.Get();
    pressedButton_ = -1;
    captured_ = {};
    clickCandidate_ = {};
    SetActive(nullptr);
    // The press clicks only if it ends over the element it started on.
    UpdateLayout();
    Element* under = Pick(pointer_);
    if (candidate && under && candidate->OwnerPanel() == this && candidate->IsAncestorOf(*under) &&
        candidate->EnabledInHierarchy()) {
        Event click = PointerEvent(EventType::Click, pointer_, button);
        DispatchTo(*candidate, click);
    }
    // The click may have removed what was under the pointer, so it is picked once more.
    SetHovered(Pick(pointer_));
}

void Panel::PointerExit() {
    DispatchScope scope;
    // Capture and the pressed button are kept, so a drag goes on when the pointer comes back.
    SetHovered(nullptr);
}

void Panel::Wheel(float dx, float dy) {
    DispatchScope scope;
    UpdateLayout();
    // The wheel brings no position of its own and uses the last one known.
    Element* target = captured_ ? captured_.Get() : Pick(pointer_);
    if (!target || !target->EnabledInHierarchy()) return;
    Event event = PointerEvent(EventType::Wheel, pointer_, kPrimaryButton);
    event.wheelDelta = {dx, dy};
    DispatchTo(*target, event);
}

Element* Panel::EventTargetForKeys() {
    Element* focused = focused_.Get();
    // The root stands in when nothing here has focus, so callers get a target without checking for
    // null.
    return focused && focused->OwnerPanel() == this ? focused : root_;
}

void Panel::KeyDown(Key key, KeyModifiers modifiers) {
    DispatchScope scope;
    if (IsDeadKey(key)) {
        // The same dead key twice types its accent; another one types the first accent and waits.
        if (pendingDeadKey_ == key) {
            TextInput(" ");
            return;
        }
        if (pendingDeadKey_ != Key::Unknown) TextInput(" ");
        // Must follow TextInput, which resets pendingDeadKey_ and would lose the new key.
        // Returning here means that no KeyDown event is sent for a dead key.
        pendingDeadKey_ = key;
        return;
    }
    if (CancelsDeadKey(key)) pendingDeadKey_ = Key::Unknown;
    Element* target = EventTargetForKeys();
    Event event;
    event.type = EventType::KeyDown;
    event.key = key;
    event.modifiers = modifiers;
    DispatchTo(*target, event);
    // Tab moves the focus only after the target has had the chance to keep the key for itself.
    if (key == Key::Tab && !event.defaultPrevented) MoveFocus(!modifiers.shift);
}

void Panel::TextInput(std::string_view utf8) {
    DispatchScope scope;
    std::string text(utf8);
    if (pendingDeadKey_ != Key::Unknown) {
        text = ComposeDeadKey(pendingDeadKey_, utf8);
        // Cleared before the event goes out, so text that a handler sends in turn is not composed
        // with the same accent.
        pendingDeadKey_ = Key::Unknown;
    }
    if (text.empty()) return;
    Event event;
    event.type = EventType::TextInput;
    event.text = std::move(text);
    DispatchTo(*EventTargetForKeys(), event);
}

void Panel::Focus(Element* element) {
    DispatchScope scope;
    if (element && (element->OwnerPanel() != this || !element->CanFocus())) return;
    Element* previous = focused_.Get();
    if (previous == element) return;
    // Changed before FocusOut is sent, so its handler already sees the new focus.
    focused_ = element ? element->Handle() : Weak<Element>();
    if (previous) {
        previous->SetPseudoState(PseudoState::Focus, false);
        Event out;
        out.type = EventType::FocusOut;
        DispatchTo(*previous, out);
    }
    // A FocusOut handler may have moved the focus elsewhere; this element then gets neither the
    // state nor a FocusIn.
    if (element && focused_.Get() == element) {
        element->SetPseudoState(PseudoState::Focus, true);
        Event in;
        in.type = EventType::FocusIn;
        DispatchTo(*element, in);
    }
}

void Panel::MoveFocus(bool forward) {
    std::vector<Element*> order;
    frame_->ForEach([&](Element& e) {
        if (e.CanFocus()) order.push_back(&e);
    });
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), focused_.Get());
    std::size_t next = 0;
    // Nothing is focused, or the focused element can no longer take focus: start from the first,
    // or from the last when going backward.
    if (at == order.end()) {
        next = forward ? 0 : order.size() - 1;
    } else {
        const auto index = static_cast<std::size_t>(at - order.begin());
        // Of three elements, forward from index 2 gives 3 % 3 = 0 and backward from 0 gives (0 + 3
        // - 1) % 3 = 2. Adding the size first keeps the unsigned index from wrapping below zero.
        next = forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
    }
    Focus(order[next]);
}

}  // namespace Velmo::Engine
