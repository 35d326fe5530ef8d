/*
 * Classifies event types and keys; DispatchTo asks Bubbles whether to climb past the target.
 */
#include "engine/ui/event.h"

namespace Velmo::Engine {

bool Bubbles(EventType type) {
    switch (type) {
        case EventType::PointerDown:
        case EventType::PointerUp:
        case EventType::PointerMove:
        case EventType::Click:
        case EventType::Wheel:
        case EventType::KeyDown:
        case EventType::TextInput:
            return true;
        default:
            return false;
    }
}

// Relies on the dead keys being contiguous in Key, from DeadGrave to DeadCedilla.
bool IsDeadKey(Key key) { return key >= Key::DeadGrave && key <= Key::DeadCedilla; }

}  // namespace Velmo::Engine
