/*
 * Shows one chosen text and, while open, a list of choices that hangs from the panel's top layer
 * instead of from the dropdown. The index is the state the label follows: it is clamped against
 * the choices and the text is written anew from it. Opening builds a blocker with the list inside
 * and keeps only a weak handle to the blocker. The popup's handlers hold weak handles too, so
 * either side may go first.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/panel.h"

namespace Velmo::Engine {

DropDown::DropDown(std::vector<std::string> choices, int index)
    : Fluent("dropdown"), choices_(std::move(choices)) {
    Row().AlignItems(Align::Center);
    SetFocusable(false);
    text_ =
        &AddPart(std::make_unique<Label>()).Class("dropdown__text").FlexGrow(1).Picking(PickingMode::Ignore);
    AddPart(std::make_unique<Element>()).Class("dropdown__arrow").Picking(PickingMode::Ignore);
    // Comes last, as it writes into the label made above.
    SetIndexWithoutNotify(index);
}

DropDown::~DropDown() {
    // The popup lives in the top layer, outside this subtree; a panel being torn down takes it along.
    if (Element* popup = popup_.Get(); popup && popup->OwnerPanel()) popup->RemoveFromHierarchy();
}

// An index out of range becomes -1, not the nearest end: with three choices, 3 gives -1 and not 2.
int DropDown::Clamp(int index) const {
    return index >= 0 && index < static_cast<int>(choices_.size()) ? index : -1;
}

DropDown& DropDown::Choices(std::vector<std::string> choices) {
    choices_ = std::move(choices);
    // Checks the old index against the new list: 4 falls to -1 when three choices are left. No
    // event is sent.
    SetIndexWithoutNotify(index_);
    return *this;
}

void DropDown::SetIndexWithoutNotify(int index) {
    index_ = Clamp(index);
    text_->SetText(Value());
}

void DropDown::SetIndex(int index) {
    const int next = Clamp(index);
    // Compared after clamping, so picking the current item again sends nothing.
    if (next == index_) return;
    SetIndexWithoutNotify(next);
    Send(EventType::ValueChanged);
}

std::string DropDown::Value() const {
    return index_ < 0 ? std::string() : choices_[static_cast<std::size_t>(index_)];
}

EventHandle DropDown::OnValueChanged(std::function<void(int)> handler) {
    return On(EventType::ValueChanged, [this, handler = std::move(handler)](Event&) { handler(index_); });
}

Element* DropDown::Popup() const {
    Element* blocker = popup_.Get();
    // The handle names the blocker, whose first child is the list.
    return blocker && blocker->ChildCount() > 0 ? &blocker->ChildAt(0) : nullptr;
}

void DropDown::Open() {
    Panel* panel = OwnerPanel();
    if (!panel || IsOpen() || !EnabledInHierarchy()) return;
    // Measured once; the list does not follow if the dropdown moves while open.
    const Rect bound = WorldBound();
    Element& blocker = panel->TopLayer()
                           .Add(std::make_unique<Element>())
                           .Class("dropdown__blocker")
                           .Absolute()
                           .Left(0)
                           .Top(0)
                           .Width(Length::Percent(100))
                           .Height(Length::Percent(100))
                           .Focusable(true);
    Element& list = blocker.Add(std::make_unique<Element>())
                        .Class("dropdown__popup")
                        .Absolute()
                        .Left(bound.x)
                        .Top(bound.Bottom())
                        .Width(bound.width);
    const Weak<DropDown> self(this, Token());
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const int index = static_cast<int>(i);
        // Each item keeps the index it was built with. SetIndex clamps it, so a change of choices
        // under an open list cannot lead past the end.
        list.Add(std::make_unique<Label>(choices_[i]))
            .Class("dropdown__item")
            .Class("dropdown__item--selected", index == index_)
            .OnClick([self, index] {
                if (DropDown* dropdown = self.Get()) {
                    // Closing first lets ValueChanged handlers see a closed dropdown. It removes
                    // the item whose handler is running, which holds because destruction waits for
                    // the dispatch to end.
                    dropdown->Close();
                    dropdown->SetIndex(index);
                }
            });
    }
    const Weak<Element> blockerHandle = blocker.Handle();
    // The list outlives its dropdown when that goes first; then it takes itself away.
    const auto dismiss = [self, blockerHandle] {
        if (DropDown* dropdown = self.Get()) {
            dropdown->Close();
        } else if (Element* orphan = blockerHandle.Get()) {
            orphan->RemoveFromHierarchy();
        }
    };
    // A press outside the list lands on the blocker itself.
    blocker.On(EventType::PointerDown, [blockerHandle, dismiss](Event& event) {
        // A press on an item that bubbles up here has another target and must leave the list open
        // for its click.
        if (event.target == blockerHandle.Get()) dismiss();
    });
    blocker.On(EventType::KeyDown, [dismiss](Event& event) {
        if (event.key != Key::Escape) return;
        // Escape is used up here, so the blocker's ancestors do not act on it as well.
        event.StopPropagation();
        dismiss();
    });
    popup_ = blockerHandle;
    panel->Focus(&blocker);
}

void DropDown::Close() {
    Element* blocker = popup_.Get();
    // Emptied before the removal, so a nested call to Close finds nothing left to do.
    popup_ = {};
    if (blocker) blocker->RemoveFromHierarchy();
}

void DropDown::HandleEvent(Event& event) {
    if (event.type == EventType::Click && event.currentTarget == &Self() && !IsOpen()) Open();
}

void DropDown::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    if (const auto* dropdown = dynamic_cast<const DropDown*>(&source)) {
        choices_ = dropdown->choices_;
        // Needs the choices in place: against a blank's empty list any index would fall to -1. The
        // popup is not copied, so a clone starts closed.
        SetIndexWithoutNotify(dropdown->index_);
    }
}

}  // namespace Velmo::Engine
