#pragma once

// The node of every retained user interface: a named, classed box with children, a style, a layout box and
// event handlers. Widgets (labels, buttons, fields...) extend it.
//
// An element owns its children. Removing one ends its lifetime at once, so weak handles, timers and focus
// let go of it, but inside an event dispatch its destruction waits for the dispatch to end: a click
// handler may clear the page that holds its own button. Style recomputation is driven by dirty flags: a
// change of classes, pseudo-state, inline style or parent marks the element, and the panel recomputes
// only marked subtrees before layout.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/event.h"
#include "engine/ui/fluent.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout_node.h"
#include "engine/ui/style.h"
#include "engine/ui/style_selector.h"
#include "engine/ui/style_sheet.h"

namespace Velmo::Engine {

class Element;
class Panel;
class ScheduledTask;
struct ScheduledTaskState;

// Pseudo-classes the cascade matches (`:hover`, `:active`, `:focus`, `:disabled`).
using PseudoState = PseudoClass;

using EventHandler = std::function<void(Event&)>;

// Returned by a registration; removes that one handler. Harmless once the element is gone.
class EventHandle {
public:
    EventHandle() = default;
    void Remove();
    bool Active() const;

private:
    friend class ElementCore;
    EventHandle(Weak<Element> element, std::uint32_t id) : element_(std::move(element)), id_(id) {}
    Weak<Element> element_;
    std::uint32_t id_ = 0;
};

// Everything an element is; Element adds the chained setters on top.
class ElementCore : public StyleTarget {
public:
    ~ElementCore() override;
    ElementCore(const ElementCore&) = delete;
    ElementCore& operator=(const ElementCore&) = delete;

    // The tag name: element, label, button, image, text-field, integer-field, toggle, slider, dropdown,
    // scroll-view.
    std::string_view Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // classes
    void AddClass(std::string_view className);
    void RemoveClass(std::string_view className);
    void EnableClass(std::string_view className, bool on);
    bool HasClass(std::string_view className) const;
    const std::vector<std::string>& Classes() const { return classes_; }

    // tree; Add, Insert and Clear act on the content container (a scroll view's content, say)
    template <typename T>
    T& Add(std::unique_ptr<T> child);
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T>
    T& Insert(std::size_t index, std::unique_ptr<T> child);
    // Removes and destroys the child (after the current dispatch).
    void Remove(Element& child);
    // Removes the child and hands it back, alive, for adding elsewhere.
    std::unique_ptr<Element> Detach(Element& child);
    void Clear();
    void RemoveFromHierarchy();
    void BringToFront();
    // -1 when the element is not a direct child.
    int IndexOf(const Element& child) const;
    std::size_t ChildCount() const { return children_.size(); }
    Element& ChildAt(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }
    Element* Parent() const { return parent_; }
    Panel* OwnerPanel() const { return panel_; }
    bool IsAncestorOf(const Element& other) const;  // true for the element itself
    virtual Element& ContentContainer();

    // Every element of the subtree, itself included, that a selector list matches (".card > label",
    // "#close", "button:disabled"), in tree order. A selector that does not parse matches nothing and is
    // logged, being a fault of the code that wrote it.
    std::vector<Element*> Query(std::string_view selectors);
    // Lookup in tree order, the element itself first: by name (empty: any) and type.
    template <typename T = Element>
    T* Q(std::string_view name = {});
    // The first element with the class, of type T.
    template <typename T = Element>
    T* QClass(std::string_view className);
    // Every element of type T with the class (empty: any), in tree order.
    template <typename T = Element>
    std::vector<T*> QueryAll(std::string_view className = {});
    // Walks the subtree in tree order, the element itself first.
    void ForEach(const std::function<void(Element&)>& visit);
    // The first element of the subtree, in that order, that the test accepts; null when none does.
    Element* FindFirst(const std::function<bool(Element&)>& accept);

    // A deep copy of the subtree: kinds, names, classes, styles, texts and values; no handlers, no timers.
    std::unique_ptr<Element> Clone() const;

    // state
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool EnabledInHierarchy() const;
    void SetPicking(PickingMode mode) { picking_ = mode; }
    PickingMode Picking() const { return picking_; }
    void SetFocusable(bool focusable) { focusable_ = focusable; }
    // Focusable, enabled, displayed and attached.
    bool CanFocus() const;
    bool HasFocus() const { return HasPseudoState(PseudoState::Focus); }
    void SetTooltip(std::string text) { tooltip_ = std::move(text); }
    const std::string& TooltipText() const { return tooltip_; }
    bool HasPseudoState(PseudoState state) const;
    // Not display: none here nor in any ancestor (after the last style update).
    bool DisplayedInHierarchy() const;
    // Not display: none itself, counting a display set in code since the last style update, so a toggle
    // reads what it has just set; the style sheets' answer otherwise.
    bool DisplayedNow() const;

    // style
    void SetStyle(StyleProperty property, StyleValue value);
    void ClearStyle(StyleProperty property);
    const StyleDeclarations& CodeStyle() const { return codeStyle_; }
    // The `style` attribute of a layout document; code-set properties still win over it.
    void SetInlineStyle(StyleDeclarations declarations);
    const StyleDeclarations& InlineStyle() const { return inlineStyle_; }
    // Sheets this element carries apply to it and its subtree, after those of its ancestors.
    void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    void RemoveStyleSheet(const StyleSheet& sheet);
    const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const { return sheets_; }
    // The resolved style as of the panel's last update.
    const ComputedStyle& Style() const { return computed_; }
    void MarkStyleDirty();
    bool StyleDirty() const { return styleDirty_; }
    // Something this element shows changed without passing through style or layout (a caret moved, a
    // picture was swapped): the panel has to be painted again.
    void MarkPaintDirty();

    // geometry, in panel units
    LayoutNode& Node() { return node_; }
    const LayoutNode& Node() const { return node_; }
    // Border box relative to the parent's border box.
    Rect LayoutBox() const;
    // A paint-time shift that layout does not see (a scroll view's content moves by it).
    void SetTranslation(Vector2 translation);
    // Maps the element's own coordinates to its parent's: placed by layout and translation, scaled about
    // the centre of its border box.
    Transform2D LocalTransform() const;
    // Maps the element's own coordinates (its border box at the origin, before scale) to the panel's.
    Transform2D WorldTransform() const;
    Rect WorldBound() const;
    // Local coordinates of a panel point.
    Vector2 WorldToLocal(Vector2 point) const;

    // events
    EventHandle On(EventType type, EventHandler handler);
    EventHandle OnClick(std::function<void()> handler);
    // Sends an event to this element; it bubbles if its type does.
    void Send(Event& event);
    void Send(EventType type);

    // Runs fn on the panel's clock while the element is attached to a panel; see ScheduledTask.
    ScheduledTask Schedule(std::function<void()> fn);

    LifetimeToken Token() const { return lifetime_.Token(); }
    Weak<Element> Handle();

    // What selectors see.
    std::string_view StyleKind() const final { return kind_; }
    std::string_view StyleName() const final { return name_; }
    std::span<const std::string> StyleClasses() const final { return classes_; }
    const StyleTarget* StyleParent() const final;
    PseudoClassSet StyleStates() const final;

protected:
    explicit ElementCore(std::string_view kind);

    // The element's own reaction to an event reaching it (after its handlers, unless prevented).
    virtual void HandleEvent(Event&) {}
    // Before the element leaves its panel, so it can take back what it put elsewhere on it (a list on
    // the top layer).
    virtual void OnDetachFromPanel() {}
    // After a layout moved or resized the element.
    virtual void OnGeometryChanged() {}
    // Cloning: a fresh element of the same type with its built-in parts, then its state.
    virtual std::unique_ptr<Element> CreateBlank() const = 0;
    virtual void CopyFrom(const Element& source);

    // Built-in children of a widget (a slider's dragger): not cloned as content, not cleared. AddPart
    // adds to the element itself, never to a content container.
    static void MarkAsPart(Element& element);
    template <typename T>
    T& AddPart(std::unique_ptr<T> part);
    Element& Self();
    const Element& Self() const;

private:
    friend class Panel;
    friend class EventHandle;
    friend class ScheduledTask;
    friend void DispatchTo(Element& target, Event& event);

    struct HandlerEntry;

    void Adopt(std::unique_ptr<Element> child, std::size_t index);
    void AttachSubtree(Panel* panel);
    void DetachSubtree();
    void EndLifetimes();
    void SetPseudoState(PseudoState state, bool on);
    void MarkSubtreeStyleDirty();
    void InvokeHandlers(Event& event);
    void RemoveHandler(std::uint32_t id);
    void CopySubtreeInto(Element& target) const;
    void DropTask(const ScheduledTaskState* task);

    std::string kind_;
    std::string name_;
    std::vector<std::string> classes_;
    std::string tooltip_;
    Element* parent_ = nullptr;
    Panel* panel_ = nullptr;
    bool enabled_ = true;
    bool focusable_ = false;
    bool part_ = false;
    bool styleDirty_ = true;
    bool childStyleDirty_ = true;
    PickingMode picking_ = PickingMode::Position;
    std::uint8_t pseudo_ = 0;
    Vector2 translation_;
    StyleDeclarations inlineStyle_;
    StyleDeclarations codeStyle_;
    std::vector<std::shared_ptr<const StyleSheet>> sheets_;
    ComputedStyle computed_;
    std::vector<std::shared_ptr<HandlerEntry>> handlers_;
    std::uint32_t nextHandlerId_ = 1;
    std::vector<std::shared_ptr<ScheduledTaskState>> tasks_;
    LayoutNode node_;
    // Declared after the node so children (and their nodes) go first.
    std::vector<std::unique_ptr<Element>> children_;
    Lifetime lifetime_;
};

// A plain element (kind "element"): a box for layout, backgrounds and grouping.
class Element : public Fluent<Element, ElementCore> {
public:
    Element() : Element("element") {}

protected:
    explicit Element(std::string_view kind) : Fluent(kind) {}
    std::unique_ptr<Element> CreateBlank() const override;
};

inline void ElementCore::MarkAsPart(Element& element) { element.part_ = true; }
inline Element& ElementCore::Self() { return static_cast<Element&>(*this); }
inline const Element& ElementCore::Self() const { return static_cast<const Element&>(*this); }

// Sends the event to the target and, if it bubbles, to each ancestor still in the tree; handlers may
// remove anything, the target included.
void DispatchTo(Element& target, Event& event);

template <typename T>
T& ElementCore::Add(std::unique_ptr<T> child) {
    static_assert(std::is_base_of_v<Element, T>);
    T& added = *child;
    Element& container = ContentContainer();
    container.Adopt(std::move(child), container.children_.size());
    return added;
}

template <typename T>
T& ElementCore::AddPart(std::unique_ptr<T> part) {
    static_assert(std::is_base_of_v<Element, T>);
    T& added = *part;
    MarkAsPart(added);
    Adopt(std::move(part), children_.size());
    return added;
}

template <typename T>
T& ElementCore::Insert(std::size_t index, std::unique_ptr<T> child) {
    static_assert(std::is_base_of_v<Element, T>);
    T& added = *child;
    Element& container = ContentContainer();
    container.Adopt(std::move(child), std::min(index, container.children_.size()));
    return added;
}

// Whether the element is a T; every element is an Element.
template <typename T>
bool IsOfType(Element& element) {
    if constexpr (std::is_same_v<T, Element>) {
        return true;
    } else {
        return dynamic_cast<T*>(&element) != nullptr;
    }
}

template <typename T>
T* ElementCore::Q(std::string_view name) {
    return dynamic_cast<T*>(
        FindFirst([name](Element& e) { return IsOfType<T>(e) && (name.empty() || e.Name() == name); }));
}

template <typename T>
T* ElementCore::QClass(std::string_view className) {
    return dynamic_cast<T*>(
        FindFirst([className](Element& e) { return IsOfType<T>(e) && e.HasClass(className); }));
}

template <typename T>
std::vector<T*> ElementCore::QueryAll(std::string_view className) {
    std::vector<T*> found;
    ForEach([&](Element& e) {
        if (auto* typed = dynamic_cast<T*>(&e); typed && (className.empty() || e.HasClass(className))) {
            found.push_back(typed);
        }
    });
    return found;
}

}  // namespace Velmo::Engine
