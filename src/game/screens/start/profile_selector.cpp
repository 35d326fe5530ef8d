/*
 * Builds a detached element tree for picking a remembered profile and hands it back with pointers
 * to the buttons inside it. No click handler is attached here: the caller puts the root into its
 * document and wires the buttons through the returned pointers. The style sheet hangs on the
 * block's own root and is parsed once, then shared by later blocks.
 */
#include "game/screens/start/profile_selector.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/style_sheet.h"

namespace Velmo::Core {
namespace {

using Engine::Button;
using Engine::Element;
using Engine::Label;

// Remembered profiles: deep violet with gold letters; hover lifts them, pressing darkens them, the focus
// ring is gold and a disabled one (while a sign-in runs) fades.
constexpr std::string_view kSheet = R"css(
.velmo020-profile-button {
  background-color: rgba(41, 28, 61, 1); color: rgba(242, 209, 143, 1);
  border-width: 1px; border-color: rgba(120, 86, 170, 0.55); border-radius: 6px;
  padding: 7px 14px; font-size: 15px; font-weight: 700; letter-spacing: 1px;
}
.velmo020-profile-button:hover { background-color: rgba(66, 45, 99, 1); border-color: rgba(242, 209, 143, 0.8); }
.velmo020-profile-button:active { background-color: rgba(26, 17, 40, 1); }
.velmo020-profile-button:focus { border-color: rgba(255, 214, 120, 1); }
.velmo020-profile-button:disabled { opacity: 0.45; }
.velmo020-forget-button {
  background-color: rgba(0, 0, 0, 0); color: rgba(204, 204, 212, 1);
  border-width: 1px; border-color: rgba(204, 204, 212, 0.3); border-radius: 6px;
  padding: 6px 12px; font-size: 13px; align-self: flex-start;
}
.velmo020-forget-button:hover { background-color: rgba(255, 255, 255, 0.06); border-color: rgba(204, 204, 212, 0.7); }
.velmo020-forget-button:active { background-color: rgba(0, 0, 0, 0.25); }
.velmo020-forget-button:focus { border-color: rgba(255, 214, 120, 1); }
.velmo020-forget-button:disabled { opacity: 0.45; }
.velmo020-profile-title { font-size: 13px; letter-spacing: 2px; color: rgba(199, 176, 255, 0.9); margin-bottom: 6px; }
.velmo020-profile-hint { font-size: 13px; color: rgba(190, 196, 220, 0.8); white-space: normal; margin-top: 6px; }
)css";

// The static is filled on the first call, and later calls return the same sheet. A parse error is
// logged once and leaves an empty sheet, so the buttons still appear and work, only without these
// styles.
std::shared_ptr<const Engine::StyleSheet> SelectorSheet() {
    static const std::shared_ptr<const Engine::StyleSheet> sheet = [] {
        Engine::Result<Engine::StyleSheet> parsed = Engine::ParseStyleSheet(kSheet, "profile_selector");
        if (!parsed) {
            Engine::Log::Error("[Velmo 0.1.2] " + parsed.Error());
            return std::make_shared<const Engine::StyleSheet>();
        }
        return std::make_shared<const Engine::StyleSheet>(std::move(parsed.Value()));
    }();
    return sheet;
}

}  // namespace

// The button pointers in the result are owned by the tree under root, so they hold only while that
// tree lives. Moving root into a document keeps them valid, because the elements themselves stay
// where they are. With no user names the row is empty, but the title and the forget button are
// still built.
ProfileSelector BuildProfileSelector(const std::vector<std::string>& usernames, bool vaultSupported) {
    ProfileSelector built;
    built.root = std::make_unique<Element>();
    Element& selector = built.root->Name(std::string(kProfileSelectorName)).Column().MarginBottom(12);
    selector.AddStyleSheet(SelectorSheet());

    selector.Add(std::make_unique<Label>("QUEM IRÁ JOGAR?  •  PERFIS DESTE DISPOSITIVO"))
        .Name("velmo020-profile-title")
        .Class("velmo020-profile-title");

    Element& row = selector.Add(std::make_unique<Element>())
                       .Name("velmo020-profile-row")
                       .Row()
                       .Wrap(Engine::FlexWrap::Wrap);
    for (const std::string& name : usernames) {
        Button& button = row.Add(std::make_unique<Button>(Engine::ToUpperInvariant(name)))
                             .Class(kProfileButtonClass)
                             .MarginRight(7)
                             .MarginTop(7)
                             .Focusable(true);
        // The button shows the name in capitals, but the pair keeps the remembered spelling: "Ana"
        // reads "ANA" on screen and still signs in as "Ana".
        built.profiles.emplace_back(&button, name);
    }

    if (vaultSupported) {
        selector
            .Add(std::make_unique<Label>("Ao entrar, a senha é protegida no cofre do dispositivo. Toque no "
                                         "perfil para entrar novamente."))
            .Name(std::string(kProfileHintName))
            .Class("velmo020-profile-hint");
    }

    // Made with or without a vault, so forget is never null in the result and the caller can wire
    // it unchecked.
    built.forget = &selector.Add(std::make_unique<Button>("ESQUECER SENHA DESTE PERFIL"))
                        .Name(std::string(kForgetPasswordName))
                        .Class("velmo020-forget-button")
                        .MarginTop(8)
                        .Focusable(true);
    return built;
}

}  // namespace Velmo::Core
