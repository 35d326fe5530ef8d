#pragma once

// The jump controls of the combat screen: "JUMP-TO-HARD" beside the roll button, enabled only while the
// run allows a jump, and the confirmation that says what the jump does before it starts. A layout may
// bring its own button and overlay (with their three named children); what it lacks is built here.

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/element.h"
#include "engine/ui/event.h"
#include "engine/ui/text_element.h"

namespace Velmo::Combat {
class RiftCombatManager;
}

namespace Velmo::UI {

class RiftCombatUI;

class RiftJumpDialog {
public:
    explicit RiftJumpDialog(RiftCombatUI& ui) : ui_(ui) {}

    void BuildJumpUIV21();
    void UnbindJumpUIV21();
    void RefreshJumpUIV21(const Combat::RiftCombatManager* manager);
    void OpenJumpConfirmationV21();
    void ConfirmJumpV21();
    void CancelJumpV21();
    void Hide();

    // What the confirmation says about the jump the run would make now.
    static std::string ConfirmationText(const Combat::RiftCombatManager& manager);

private:
    RiftCombatUI& ui_;
    Engine::Weak<Engine::Button> jumpButton_, confirmButton_, cancelButton_;
    Engine::Weak<Engine::Element> overlay_;
    Engine::Weak<Engine::Label> message_;
    std::vector<Engine::EventHandle> handles_;
};

}  // namespace Velmo::UI
