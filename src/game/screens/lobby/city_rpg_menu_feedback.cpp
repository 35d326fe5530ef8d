// The lobby's toast, its reward reveal over the pages, and the back key.

#include <algorithm>

#include "engine/core/text.h"
#include "game/definitions/character_class_data.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using Engine::Element;

// Does nothing until the toast and its label are bound, so a message sent before the lobby is
// built is dropped. A blank message shows the default text instead of an empty toast.
void CityRPGMenu::ShowFeedback(std::string_view message, bool success) {
    Element* toast = elements_.feedbackToast.Get();
    Engine::Label* label = elements_.feedbackLabel.Get();
    if (toast == nullptr || label == nullptr) return;
    // Stops the hide left over from an earlier toast; otherwise a second message shown 2000 into
    // the first would vanish after 400 instead of 2400.
    feedbackHideTask_.Pause();
    label->SetText(Engine::IsBlank(message) ? std::string("Operação concluída.") : std::string(message));
    // Both classes come off first, because the toast still carries the one from the last message.
    toast->RemoveClass("feedback-success");
    toast->RemoveClass("feedback-error");
    toast->AddClass(success ? "feedback-success" : "feedback-error");
    toast->Show();
    TriggerFeedbackJuice(success);
    // Kept in a member so that the next toast, or disabling the lobby, can pause it.
    feedbackHideTask_ = toast->Schedule([toast] { toast->Hide(); }).StartingIn(2400.0);
}

void CityRPGMenu::TriggerFeedbackJuice(bool success) {
    Element* toast = elements_.feedbackToast.Get();
    if (toast == nullptr) return;
    // The toast pops in three steps: it starts at 1.075, dips to 0.985 after 70 and settles at 1.0
    // after 135.
    toast->Scale(1.075f).Opacity(1.0f);
    toast->Schedule([toast] { toast->Scale(0.985f); }).StartingIn(70.0);
    toast->Schedule([toast] { toast->Scale(1.0f); }).StartingIn(135.0);
    Element* glow = elements_.heroGlow.Get();
    if (glow == nullptr || !success) return;
    // A NaN opacity counts as fully opaque, so the sum below stays a number. The clamp matters
    // near the top of the range: 0.82 + 0.32 gives 1.14 and is cut to 1.
    const float before = std::isnan(glow->Style().opacity) ? 1.0f : glow->Style().opacity;
    glow->Opacity(std::clamp(before + 0.32f, 0.0f, 1.0f));
    glow->Schedule([glow, before] { glow->Opacity(before); }).StartingIn(150.0);
}

// Uses revealLayer unchecked, so callers test it first. The page window is hidden but not closed:
// currentPage_ still names the page underneath, and the back key relies on that.
void CityRPGMenu::ShowRevealLayer() {
    elements_.revealLayer->Show();
    if (Element* modal = elements_.modalLayer.Get()) modal->Hide();
}

void CityRPGMenu::BindRevealContinue(LobbyPage returnPage) {
    for (Engine::EventHandle& handle : revealContinueHandles_) handle.Remove();
    revealContinueHandles_.clear();
    Engine::Button* button = elements_.revealContinue.Get();
    if (button == nullptr) return;
    // A reveal leads back to one of two pages: Gacha stays Gacha, and any other value, such as
    // Market, becomes BattlePass.
    const LobbyPage target = returnPage == LobbyPage::Gacha ? LobbyPage::Gacha : LobbyPage::BattlePass;
    revealContinueHandles_.push_back(button->OnClick([this, target] { OnContinueReveal(target); }));
}

// Also called straight from the back key, without a click, so the button's handlers are removed
// here too. OpenPage then shows the page window again and rebuilds its rows, so they reflect the
// reward just received.
void CityRPGMenu::OnContinueReveal(LobbyPage page) {
    for (Engine::EventHandle& handle : revealContinueHandles_) handle.Remove();
    revealContinueHandles_.clear();
    if (Element* reveal = elements_.revealLayer.Get()) reveal->Hide();
    OpenPage(page);
}

void CityRPGMenu::ShowSimpleRewardRevealV28(std::string_view title, std::string_view subtitle,
                                            std::string_view description, LobbyPage returnPage,
                                            Engine::Color accent) {
    if (!elements_.revealLayer) return;
    ShowRevealLayer();
    // The subtitle appears twice: in upper case as the kicker, and as given under the title.
    if (auto* kicker = elements_.revealKicker.Get())
        kicker->Text(Engine::ToUpperInvariant(subtitle)).TextColor(accent);
    if (auto* label = elements_.revealTitle.Get()) label->SetText(std::string(title));
    if (auto* label = elements_.revealSubtitle.Get()) label->SetText(std::string(subtitle));
    if (auto* rarity = elements_.revealRarity.Get())
        rarity->Text("RECOMPENSA DESBLOQUEADA").TextColor(accent);
    if (auto* label = elements_.revealDescription.Get()) label->SetText(std::string(description));
    // Clears the portrait that an earlier hero reveal may have left in the shared image, so only
    // the star shows.
    if (auto* image = elements_.revealImage.Get()) image->Source("");
    if (auto* fallback = elements_.revealFallback.Get()) fallback->Text("✦").Show();
    BindRevealContinue(returnPage);
}

void CityRPGMenu::ShowCharacterRewardRevealV28(const CharacterClassData* character, std::string_view kicker,
                                               std::string_view subtitle, LobbyPage returnPage) {
    // Without a hero the reveal still appears in its simple form, with the subtitle doubling as
    // the description; the kicker passed in is not used.
    if (character == nullptr) {
        ShowSimpleRewardRevealV28("RECOMPENSA", subtitle, subtitle, returnPage, LobbyKit::CPurpleSoft);
        return;
    }
    if (!elements_.revealLayer) return;
    ShowRevealLayer();
    const Engine::Color accent = LobbyKit::GetRarityColor(character->Rarity());
    if (auto* label = elements_.revealKicker.Get()) label->Text(std::string(kicker)).TextColor(accent);
    if (auto* label = elements_.revealTitle.Get())
        label->SetText(Engine::ToUpperInvariant(character->ClassName()));
    if (auto* label = elements_.revealSubtitle.Get()) label->SetText(std::string(subtitle));
    // The lobby portrait is preferred and the icon stands in for it. If both are empty, the
    // fallback label below shows a letter.
    const Engine::AssetPath& picture =
        !character->LobbyPortrait().Empty() ? character->LobbyPortrait() : character->Icon();
    if (auto* image = elements_.revealImage.Get()) image->Source(picture.Text());
    if (auto* fallback = elements_.revealFallback.Get()) {
        if (!picture.Empty()) {
            fallback->Text("").Hide();
        } else {
            // The first letter of the name; a published hero may have none, and then shows the reveal's star.
            const std::string upper = Engine::ToUpperInvariant(character->ClassName());
            std::size_t length = upper.empty() ? 0 : 1;
            // Takes the whole first UTF-8 character, not just its first byte, by including
            // continuation bytes (binary 10xxxxxx). For "ÉRICA" the bytes start C3 89 52: length
            // starts at 1, 89 raises it to 2, and 52 ends the loop.
            while (length < upper.size() && (static_cast<unsigned char>(upper[length]) & 0xC0) == 0x80)
                ++length;
            fallback->Text(length == 0 ? std::string("✦") : upper.substr(0, length)).Show();
        }
    }
    if (auto* rarity = elements_.revealRarity.Get()) {
        rarity->Text(Engine::ToUpperInvariant(character->RarityDisplayName())).TextColor(accent);
    }
    if (auto* label = elements_.revealDescription.Get()) {
        const std::string description = Engine::IsBlank(character->Description())
                                            ? std::string(
                                                  "Este personagem acaba de entrar para a sua coleção. "
                                                  "Prepare-o para a próxima incursão.")
                                            : character->Description();
        // A short title goes on a line of its own above the description; a blank one leaves no
        // empty line.
        label->SetText(Engine::IsBlank(character->ShortTitle())
                           ? description
                           : character->ShortTitle() + "\n" + description);
    }
    BindRevealContinue(returnPage);
}

bool CityRPGMenu::TryHandleBackV23() {
    if (!ActiveAndEnabled() || !built_) return false;
    Element* reveal = elements_.revealLayer.Get();
    // Tested before the page because the reveal lies over it while currentPage_ still names that
    // page. Going back acts like the continue button: it returns to the battle pass if that was
    // open, otherwise to Gacha.
    if (reveal != nullptr && reveal->DisplayedNow()) {
        OnContinueReveal(currentPage_ == LobbyPage::BattlePass ? LobbyPage::BattlePass : LobbyPage::Gacha);
        return true;
    }
    // With no page open the key is left unused, and false tells the caller so.
    if (currentPage_ == LobbyPage::None) return false;
    ClosePage();
    return true;
}

}  // namespace Velmo::UI
