/*
 * Keeps the element tree: ownership of children, dirty marks for style and paint, attachment to a
 * panel, cloning and box geometry. Each tree change is made both in the list of owned children and
 * in the layout node, and the two must keep the same order. Removal detaches the subtree from the
 * panel, unlinks it, ends its lifetimes and only then hands it over for destruction. Style setters
 * just store values and set flags; display, visibility and scale are read from the computed style,
 * which is as old as the last style update.
 */
#include "engine/ui/element.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/dispatch_scope.h"
#include "engine/ui/panel.h"
#include "engine/ui/scheduler.h"

namespace Velmo::Engine {

// The node gets the address of the computed style, which stays valid because an element can be
// neither copied nor moved.
ElementCore::ElementCore(std::string_view kind) : kind_(kind) { node_.SetStyle(&computed_); }

ElementCore::~ElementCore() {
    // Children go before the node they hang from.
    node_.RemoveAllChildren();
    children_.clear();
}

std::unique_ptr<Element> Element::CreateBlank() const { return std::make_unique<Element>(); }

// classes

void ElementCore::AddClass(std::string_view className) {
    // A class is held at most once, so RemoveClass need erase only one entry, and adding it again
    // costs no restyling.
    if (className.empty() || HasClass(className)) return;
    classes_.emplace_back(className);
    MarkSubtreeStyleDirty();
}

void ElementCore::RemoveClass(std::string_view className) {
    const auto it = std::find(classes_.begin(), classes_.end(), className);
    if (it == classes_.end()) return;
    classes_.erase(it);
    MarkSubtreeStyleDirty();
}

void ElementCore::EnableClass(std::string_view className, bool on) {
    if (on) {
        AddClass(className);
    } else {
        RemoveClass(className);
    }
}

bool ElementCore::HasClass(std::string_view className) const {
    return std::find(classes_.begin(), classes_.end(), className) != classes_.end();
}

// tree

Element& ElementCore::ContentContainer() { return Self(); }

// The index must already be within 0 to the number of children; the callers see to that.
void ElementCore::Adopt(std::unique_ptr<Element> child, std::size_t index) {
    Element& added = *child;
    // Set before the style mark below, which climbs through the parent to flag the ancestors.
    added.parent_ = &Self();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    node_.InsertChild(&added.node_, index);
    node_.MarkDirty();
    added.MarkSubtreeStyleDirty();
    if (panel_) added.AttachSubtree(panel_);
    MarkPaintDirty();
}

// Gives null for an element that is not a direct child. Lifetimes are not ended here, so weak
// handles and scheduled tasks carry over to the next parent.
std::unique_ptr<Element> ElementCore::Detach(Element& child) {
    const int index = IndexOf(child);
    if (index < 0) return nullptr;
    if (panel_) {
        panel_->ForgetSubtree(child);
        child.DetachSubtree();
    }
    node_.RemoveChild(&child.node_);
    node_.MarkDirty();
    MarkPaintDirty();
    // Taken out of its slot before the erase, which would otherwise destroy the child.
    std::unique_ptr<Element> taken = std::move(children_[static_cast<std::size_t>(index)]);
    children_.erase(children_.begin() + index);
    taken->parent_ = nullptr;
    return taken;
}

void ElementCore::Remove(Element& child) {
    std::unique_ptr<Element> taken = Detach(child);
    if (!taken) return;
    // Ended now and not left to the destructor, which may run only after the current dispatch;
    // handles must fail from here on.
    taken->EndLifetimes();
    DispatchScope::Dispose(std::move(taken));
}

void ElementCore::Clear() {
    Element& container = ContentContainer();
    // Back to front, so indices stay valid; parts of a widget stay.
    for (std::size_t i = container.children_.size(); i-- > 0;) {
        // A removal can run widget code that takes away further children, so the index is checked
        // again each round.
        if (i < container.children_.size() && !container.children_[i]->part_) {
            container.Remove(*container.children_[i]);
        }
    }
}

void ElementCore::RemoveFromHierarchy() {
    if (parent_) parent_->Remove(Self());
}

void ElementCore::BringToFront() {
    if (!parent_ || parent_->children_.back().get() == &Self()) return;
    Element& parent = *parent_;
    const int index = parent.IndexOf(Self());
    // Moved within the lists and not through Detach, so the element stays attached and keeps its
    // focus, pseudo-states and tasks.
    std::unique_ptr<Element> me = std::move(parent.children_[static_cast<std::size_t>(index)]);
    parent.children_.erase(parent.children_.begin() + index);
    parent.children_.push_back(std::move(me));
    parent.node_.RemoveChild(&node_);
    // The list already holds this element again, so its place is size - 1: with three children,
    // index 2.
    parent.node_.InsertChild(&node_, parent.children_.size() - 1);
    parent.node_.MarkDirty();
    MarkPaintDirty();
}

int ElementCore::IndexOf(const Element& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

bool ElementCore::IsAncestorOf(const Element& other) const {
    for (const Element* e = &other; e; e = e->parent_) {
        if (e == &Self()) return true;
    }
    return false;
}

std::vector<Element*> ElementCore::Query(std::string_view selectors) {
    std::vector<Element*> found;
    Result<std::vector<Selector>> parsed = ParseSelectors(selectors);
    if (!parsed) {
        Log::Error("[UI] query selector does not parse: " + parsed.Error());
        return found;
    }
    ForEach([&](Element& e) {
        // One match is enough, so an element that fits several selectors of the list is found
        // once.
        if (std::any_of(parsed->begin(), parsed->end(), [&](const Selector& s) { return s.Matches(e); })) {
            found.push_back(&e);
        }
    });
    return found;
}

// Walks the live child lists, so the visitor must not add or remove children of an element still
// being walked. Collect first, as Query does, and change the tree afterwards.
void ElementCore::ForEach(const std::function<void(Element&)>& visit) {
    visit(Self());
    for (const auto& child : children_) child->ForEach(visit);
}

Element* ElementCore::FindFirst(const std::function<bool(Element&)>& accept) {
    if (accept(Self())) return &Self();
    for (const auto& child : children_) {
        if (Element* found = child->FindFirst(accept)) return found;
    }
    return nullptr;
}

void ElementCore::AttachSubtree(Panel* panel) {
    panel_ = panel;
    // Tasks scheduled while off a panel have waited in the list; those kept from an earlier panel
    // are registered anew.
    for (const auto& task : tasks_) panel->RegisterTask(task);
    for (const auto& child : children_) child->AttachSubtree(panel);
}

void ElementCore::DetachSubtree() {
    // Runs while panel_ is still set, a parent before its children; an open dropdown closes its
    // list here.
    OnDetachFromPanel();
    for (const auto& child : children_) child->DetachSubtree();
    for (const auto& task : tasks_) task->panel = nullptr;
    // Hover, press and focus belonged to the panel being left, so every bit but the disabled one
    // is cleared.
    pseudo_ &= static_cast<std::uint8_t>(PseudoState::Disabled);
    panel_ = nullptr;
}

void ElementCore::EndLifetimes() {
    lifetime_.End();
    // Descendants are ended as well, since handles to them must also fail while destruction is
    // pending.
    for (const auto& child : children_) child->EndLifetimes();
}

Weak<Element> ElementCore::Handle() { return Weak<Element>(&Self(), lifetime_.Token()); }

// cloning

std::unique_ptr<Element> ElementCore::Clone() const {
    // The steps build on each other: the blank brings the type and its parts, CopyFrom the state,
    // CopySubtreeInto the children. The copy has neither parent nor panel.
    std::unique_ptr<Element> copy = CreateBlank();
    copy->CopyFrom(Self());
    CopySubtreeInto(*copy);
    return copy;
}

// Pseudo-states are left out, so the clone of a hovered button does not start hovered. Overrides
// call this and then add their own fields.
void ElementCore::CopyFrom(const Element& source) {
    name_ = source.name_;
    classes_ = source.classes_;
    tooltip_ = source.tooltip_;
    enabled_ = source.enabled_;
    focusable_ = source.focusable_;
    picking_ = source.picking_;
    translation_ = source.translation_;
    inlineStyle_ = source.inlineStyle_;
    codeStyle_ = source.codeStyle_;
    // Copies the pointers only; both elements share the sheets.
    sheets_ = source.sheets_;
    MarkSubtreeStyleDirty();
}

void ElementCore::CopySubtreeInto(Element& target) const {
    // Parts exist in both already (the blank made them, in the same order); content is copied anew.
    std::vector<Element*> targetParts;
    for (const auto& child : target.children_) {
        if (child->part_) targetParts.push_back(child.get());
    }
    std::size_t nextPart = 0;
    for (const auto& child : children_) {
        if (child->part_) {
            if (nextPart < targetParts.size()) {
                // Parts are paired by position: in a dropdown, text goes with text and arrow with
                // arrow.
                Element& part = *targetParts[nextPart++];
                part.CopyFrom(*child);
                part.part_ = true;
                child->CopySubtreeInto(part);
            }
            continue;
        }
        // Adopt and not Add, which would send the child to the content container instead of the
        // level it was found on.
        target.Adopt(child->Clone(), target.children_.size());
    }
}

// state

void ElementCore::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Descendants change their disabled state along with this element, so they need restyling too.
    MarkSubtreeStyleDirty();
    MarkPaintDirty();
    // The panel lets go of the subtree as it does on removal, though here the elements stay
    // attached.
    if (!enabled && panel_) panel_->ForgetSubtree(Self());
}

bool ElementCore::EnabledInHierarchy() const {
    for (const ElementCore* e = this; e; e = e->parent_) {
        if (!e->enabled_) return false;
    }
    return true;
}

bool ElementCore::DisplayedInHierarchy() const {
    for (const ElementCore* e = this; e; e = e->parent_) {
        if (e->computed_.display == Display::None) return false;
    }
    return true;
}

bool ElementCore::DisplayedNow() const {
    if (const StyleValue* set = codeStyle_.Find(StyleProperty::Display))
        return *set != StyleValue(static_cast<std::uint8_t>(Display::None));
    return computed_.display != Display::None;
}

bool ElementCore::CanFocus() const {
    // Display and visibility date from the last style update, so an element hidden then and shown
    // in code since cannot take focus until the next one.
    return focusable_ && panel_ && EnabledInHierarchy() && DisplayedInHierarchy() &&
           computed_.visibility == Visibility::Visible;
}

bool ElementCore::HasPseudoState(PseudoState state) const { return Has(StyleStates(), state); }

const StyleTarget* ElementCore::StyleParent() const { return parent_; }

PseudoClassSet ElementCore::StyleStates() const {
    PseudoClassSet states = pseudo_;
    // Worked out on each call and not stored: a button in a disabled page reports disabled though
    // its own enabled_ is true.
    if (!EnabledInHierarchy()) states |= static_cast<PseudoClassSet>(PseudoClass::Disabled);
    return states;
}

void ElementCore::SetPseudoState(PseudoState state, bool on) {
    const auto bit = static_cast<std::uint8_t>(state);
    const std::uint8_t next = on ? (pseudo_ | bit) : (pseudo_ & ~bit);
    if (next == pseudo_) return;
    pseudo_ = next;
    // Descendant selectors (`.card:hover .title`) depend on it too.
    MarkSubtreeStyleDirty();
    // A focused field shows its caret whether or not a sheet styles `:focus`.
    if (state == PseudoState::Focus) MarkPaintDirty();
}

// style

void ElementCore::SetStyle(StyleProperty property, StyleValue value) {
    codeStyle_.Set(property, std::move(value));
    MarkStyleDirty();
}

void ElementCore::ClearStyle(StyleProperty property) {
    codeStyle_.Remove(property);
    MarkStyleDirty();
}

void ElementCore::SetInlineStyle(StyleDeclarations declarations) {
    inlineStyle_ = std::move(declarations);
    MarkStyleDirty();
}

void ElementCore::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    if (!sheet) return;
    sheets_.push_back(std::move(sheet));
    MarkSubtreeStyleDirty();
}

void ElementCore::RemoveStyleSheet(const StyleSheet& sheet) {
    // Compares addresses, so a sheet added twice goes entirely, while an equal one loaded
    // separately stays.
    std::erase_if(sheets_, [&](const auto& entry) { return entry.get() == &sheet; });
    MarkSubtreeStyleDirty();
}

void ElementCore::MarkStyleDirty() {
    styleDirty_ = true;
    // The climb stops at the first flagged ancestor, because those above it are flagged already:
    // with two labels on one page, the second label's mark ends at the page. Clearing the flag on
    // an ancestor while one below keeps it would cut later marks short.
    for (ElementCore* e = parent_; e && !e->childStyleDirty_; e = e->parent_) e->childStyleDirty_ = true;
}

void ElementCore::MarkPaintDirty() {
    if (panel_) panel_->MarkPaintDirty();
}

void ElementCore::MarkSubtreeStyleDirty() {
    // The recomputation of a dirty element covers its whole subtree, so marking the top is enough.
    MarkStyleDirty();
}

// geometry

Rect ElementCore::LayoutBox() const {
    const Rect& box = node_.Layout();
    return {box.x, box.y, box.width, box.height};
}

void ElementCore::SetTranslation(Vector2 translation) {
    if (translation == translation_) return;
    translation_ = translation;
    MarkPaintDirty();
}

Transform2D ElementCore::LocalTransform() const {
    const Rect box = LayoutBox();
    const Vector2 scale{computed_.scaleX, computed_.scaleY};
    const Vector2 centre{box.width * 0.5f, box.height * 0.5f};
    // The offset keeps the centre in place while scaling. A box at x 10, 100 wide, with scale 0.5
    // and no translation gets 10 + 50 - 25 = 35, so it spans 35 to 85 and its centre stays at 60.
    return {scale,
            {box.x + translation_.x + centre.x - centre.x * scale.x,
             box.y + translation_.y + centre.y - centre.y * scale.y}};
}

Transform2D ElementCore::WorldTransform() const {
    return parent_ ? parent_->WorldTransform().Then(LocalTransform()) : LocalTransform();
}

Rect ElementCore::WorldBound() const {
    const Rect box = LayoutBox();
    // The box goes in at the origin because the transform already holds its position; passing
    // box.x would count it twice.
    return WorldTransform().Apply(Rect{0.0f, 0.0f, box.width, box.height});
}

Vector2 ElementCore::WorldToLocal(Vector2 point) const {
    const Transform2D world = WorldTransform();
    return world.Invertible() ? world.Unapply(point) : Vector2{};
}

// timers

ScheduledTask ElementCore::Schedule(std::function<void()> fn) {
    auto state = std::make_shared<ScheduledTaskState>();
    state->owner = Handle();
    state->fn = std::move(fn);
    // Kept here as well as by the panel, so the task can be registered again whenever the element
    // is attached.
    tasks_.push_back(state);
    if (panel_) panel_->RegisterTask(state);
    return ScheduledTask(state);
}

// Once dropped from the list, a task is no longer registered by a later attach.
void ElementCore::DropTask(const ScheduledTaskState* task) {
    std::erase_if(tasks_, [&](const auto& entry) { return entry.get() == task; });
}

}  // namespace Velmo::Engine
