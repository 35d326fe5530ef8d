#pragma once

// The sign-in screen's "who will play?" block, built in code into the document's "auth-panel": one
// button per user name remembered on this device (newest first), a note on the device vault when there
// is one, and a button that forgets the typed profile's password. It carries its own small style sheet,
// the fixed palette of the remembered profiles with their hover, pressed, focus and disabled looks, so it
// looks the same in any start document.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::Core {

// What the block's parts are found by; its style sheet spells the button class again.
inline constexpr std::string_view kProfileSelectorName = "velmo020-profile-selector";
inline constexpr std::string_view kProfileButtonClass = "velmo020-profile-button";
inline constexpr std::string_view kProfileHintName = "velmo020-profile-hint";
inline constexpr std::string_view kForgetPasswordName = "velmo020-forget-password";

struct ProfileSelector {
    std::unique_ptr<Engine::Element> root;
    // Each profile button with the name it signs in, as remembered.
    std::vector<std::pair<Engine::Button*, std::string>> profiles;
    Engine::Button* forget = nullptr;
};

// `vaultSupported`: the note promising that the password is kept on the device shows only then.
ProfileSelector BuildProfileSelector(const std::vector<std::string>& usernames, bool vaultSupported);

}  // namespace Velmo::Core
