// An element's event handlers and the dispatch that walks an event from its target up the tree.

#include <algorithm>

#include "engine/ui/dispatch_scope.h"
#include "engine/ui/element.h"

namespace Velmo::Engine {

// Keeps an element's handlers in registration order and routes events through them. Send starts at
// the element itself; DispatchTo fixes the path first, then at each step runs the matching
// handlers and after them the element's own HandleEvent. The handle that On returns holds a weak
// reference and an id, so removal goes back through the element's list.
struct ElementCore::HandlerEntry {
    std::uint32_t id;
    EventType type;
    EventHandler handler;
    bool removed = false;
};

void EventHandle::Remove() {
    if (Element* element = element_.Get()) element->RemoveHandler(id_);
    element_ = {};
}

bool EventHandle::Active() const {
    const Element* element = element_.Get();
    if (!element) return false;
    return std::any_of(element->handlers_.begin(), element->handlers_.end(),
                       [&](const auto& entry) { return entry->id == id_; });
}

EventHandle ElementCore::On(EventType type, EventHandler handler) {
    const std::uint32_t id = nextHandlerId_++;
    handlers_.push_back(std::make_shared<HandlerEntry>(HandlerEntry{id, type, std::move(handler)}));
    return EventHandle(Handle(), id);
}

EventHandle ElementCore::OnClick(std::function<void()> handler) {
    return On(EventType::Click, [handler = std::move(handler)](Event&) { handler(); });
}

void ElementCore::RemoveHandler(std::uint32_t id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            // A dispatch under way may still share this entry through its snapshot; the flag set
            // above makes it skip the handler.
            handlers_.erase(it);
            return;
        }
    }
}

void ElementCore::InvokeHandlers(Event& event) {
    // A snapshot: handlers may add or remove handlers, or end this element.
    std::vector<std::shared_ptr<HandlerEntry>> matching;
    for (const auto& entry : handlers_) {
        if (entry->type == event.type) matching.push_back(entry);
    }
    const LifetimeToken alive = lifetime_.Token();
    for (const auto& entry : matching) {
        // The previous handler may have ended this element, so the token is checked before each
        // call.
        if (!alive.Alive()) return;
        if (entry->removed) continue;
        entry->handler(event);
    }
}

void ElementCore::Send(Event& event) { DispatchTo(Self(), event); }

void ElementCore::Send(EventType type) {
    Event event;
    event.type = type;
    DispatchTo(Self(), event);
}

void DispatchTo(Element& target, Event& event) {
    DispatchScope scope;
    event.target = &target;
    // Ancestors are collected before any handler runs, so reparenting during the dispatch does not
    // change the route.
    std::vector<Weak<Element>> path{target.Handle()};
    if (Bubbles(event.type)) {
        for (Element* e = target.Parent(); e; e = e->Parent()) path.push_back(e->Handle());
    }
    for (const Weak<Element>& step : path) {
        Element* current = step.Get();
        if (!current) continue;
        event.currentTarget = current;
        current->InvokeHandlers(event);
        if (step && !event.defaultPrevented) current->HandleEvent(event);
        // Tested after the element's remaining handlers and HandleEvent, so StopPropagation spares
        // the ancestors but not the current element.
        if (event.propagationStopped) break;
    }
    event.currentTarget = nullptr;
}

}  // namespace Velmo::Engine
