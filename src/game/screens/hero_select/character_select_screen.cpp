/*
 * Drives the hero selection from figures in the world and a document panel that describes them.
 * OnEnable shows the document and schedules Bind, which finds the view's elements and attaches
 * handlers. Those handlers for world presses and Enter only raise flags; Update consumes them each
 * frame, after checking for a blocking panel and for what lies under the pointer, and turns them
 * into hover, selection or confirmation. Hover and selection share the info panel, with a hovered
 * figure shown ahead of the selected one. OnDisable undoes the binding, so the screen can be
 * enabled again.
 */
#include "game/screens/hero_select/character_select_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/graphics/world_projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/weak_handle.h"
#include "game/player/player_data.h"
#include "game/save/save_system.h"
#include "game/screens/hero_select/blocking_panels.h"
#include "game/screens/hero_select/character_select_view.h"
#include "game/screens/screen_flow.h"
#include "game/screens/screen_size_classes.h"

namespace Velmo::UI {
namespace {

constexpr std::string_view kLogPrefix = "[CharacterSelect] ";

}  // namespace

// Yields null unless every required element is present, so Bind can refuse an incompatible
// document as a whole. The rarity, short title and selection state labels are optional, which is
// why ShowClass checks those three before use.
std::unique_ptr<CharacterSelectScreen::View> CharacterSelectScreen::View::Find(Engine::Element& root) {
    auto view = std::make_unique<View>();
    view->infoPanel = root.Q<Engine::Element>("info-panel");
    view->emptyState = root.Q<Engine::Element>("empty-state");
    view->infoContent = root.Q<Engine::Element>("info-content");
    view->className = root.Q<Engine::Label>("class-name");
    view->rarity = root.Q<Engine::Label>("rarity");
    view->shortTitle = root.Q<Engine::Label>("short-title");
    view->description = root.Q<Engine::Label>("description");
    view->dodgeValue = root.Q<Engine::Label>("dodge-value");
    view->counterValue = root.Q<Engine::Label>("counter-value");
    view->dodgeFill = root.Q<Engine::Element>("dodge-fill");
    view->counterFill = root.Q<Engine::Element>("counter-fill");
    view->selectionState = root.Q<Engine::Label>("selection-state");
    view->confirm = root.Q<Engine::Button>("confirm-button");
    const bool complete = view->infoPanel && view->emptyState && view->infoContent && view->className &&
                          view->description && view->dodgeValue && view->counterValue && view->dodgeFill &&
                          view->counterFill && view->confirm;
    return complete ? std::move(view) : nullptr;
}

CharacterSelectScreen::CharacterSelectScreen(Settings settings) : settings_(std::move(settings)) {}

CharacterSelectScreen::~CharacterSelectScreen() = default;

Engine::Color CharacterSelectScreen::RarityColor(int rarity) {
    switch (rarity) {
        case 1:
            return {0.36f, 0.86f, 0.52f, 1.0f};
        case 2:
            return {0.38f, 0.68f, 1.00f, 1.0f};
        case 3:
            return {0.72f, 0.40f, 1.00f, 1.0f};
        case 4:
            return {1.00f, 0.72f, 0.24f, 1.0f};
        case 5:
            return {0.78f, 0.40f, 1.00f, 1.0f};
        default:
            return {0.82f, 0.84f, 0.88f, 1.0f};
    }
}

// A player supplied in the settings wins; the shared instance comes next, and the scene search is
// the last resort.
void CharacterSelectScreen::ResolveReferences() {
    if (settings_.playerData == nullptr) {
        settings_.playerData = Player::PlayerData::Instance();
        if (settings_.playerData == nullptr)
            settings_.playerData = GetScene().FindComponent<Player::PlayerData>(true);
    }
}

// Figures listed in the settings take precedence. Only when none of them is alive is the subtree
// under this object searched, which is where the assembly places the figures it creates. The list
// is rebuilt from empty each time, so calling this from both Awake and OnEnable adds no
// duplicates.
void CharacterSelectScreen::FindFigures() {
    std::erase(settings_.selectableCharacters, nullptr);
    figures_.clear();
    for (CharacterSelectable* figure : settings_.selectableCharacters)
        figures_.push_back(Engine::MakeWeak(figure));
    std::erase_if(figures_, [](const Engine::Weak<CharacterSelectable>& figure) { return !figure; });
    if (!figures_.empty()) return;
    Object().VisitSubtree(true, [this](Engine::Component& component) {
        if (auto* figure = dynamic_cast<CharacterSelectable*>(&component))
            figures_.push_back(Engine::MakeWeak(figure));
        return true;
    });
}

const Engine::Camera* CharacterSelectScreen::WorldCamera() const {
    return settings_.worldCamera ? settings_.worldCamera : Engine::MainCamera(GetScene());
}

// Without a panel the size is zero, a case PlacePanelOpposite handles explicitly.
Engine::Vector2 CharacterSelectScreen::ScreenSize() const {
    const Engine::Element* root = root_.Get();
    const Engine::Panel* panel = root ? root->OwnerPanel() : nullptr;
    return panel ? panel->Size() : Engine::Vector2{};
}

void CharacterSelectScreen::Awake() {
    ResolveReferences();
    FindFigures();
}

void CharacterSelectScreen::OnEnable() {
    ResolveReferences();
    FindFigures();
    Engine::Element* document = settings_.document;
    if (document == nullptr) {
        Engine::Log::Error(
            std::string(kLogPrefix) +
            "Sem documento de interface: adicione um e dê a ele o documento de seleção de herói "
            "(ui/hero_select.xml).");
        return;
    }
    root_ = document->Handle();
    if (settings_.styleSheet) {
        // Enabling the screen again must not add the same sheet twice, so the document's list is
        // searched first.
        const auto& sheets = document->StyleSheets();
        if (std::find(sheets.begin(), sheets.end(), settings_.styleSheet) == sheets.end())
            document->AddStyleSheet(settings_.styleSheet);
    } else if (document->StyleSheets().empty()) {
        Engine::Log::Warning(
            std::string(kLogPrefix) +
            "A folha de estilo da seleção de herói não foi indicada; indique ui/hero_select.css "
            "para restaurar o visual.");
    }
    document->Show();
    sizeClasses_ = Screens::FollowScreenSize(*document);
    // Binding is left to the document's scheduler instead of running inside this call; the handle
    // lets OnDisable cancel it if the screen goes away first.
    binding_ = document->Schedule([this] { Bind(); }).StartingIn(1);
}

void CharacterSelectScreen::OnDisable() {
    // The pending bind is cancelled first, so it cannot attach handlers to a screen already
    // disabled. Clearing the hover also returns the panel to the selected figure, or to the empty
    // state, when something was hovered.
    binding_.Cancel();
    sizeClasses_.Remove();
    Unbind();
    ApplyHover(nullptr);
    if (Engine::Element* root = root_.Get()) root->Hide();
}

void CharacterSelectScreen::Bind() {
    Engine::Element* root = root_.Get();
    if (root == nullptr) return;
    // Dropping earlier handlers first keeps a repeated bind from leaving two sets attached.
    Unbind();
    view_ = View::Find(*root);
    if (!view_) {
        Engine::Log::Error(
            std::string(kLogPrefix) +
            "O documento de seleção de herói é incompatível; importe de novo os arquivos do jogo.");
        return;
    }
    confirmClick_ = view_->confirm->OnClick([this] { ConfirmSelection(); });
    // Presses that reach the bare document are presses on the world behind it.
    pointerDown_ = root->On(Engine::EventType::PointerDown, [this, root](Engine::Event& event) {
        // The press is only noted here. Update decides which figure it meant, once it knows what
        // is under the pointer and whether the shell blocks input.
        if (event.target == root && event.button == Engine::kPrimaryButton) pressedOnWorld_ = true;
    });
    // Keys that no field took arrive at the panel's root, above the document.
    if (Engine::Panel* panel = root->OwnerPanel()) {
        keys_ = panel->Root().On(Engine::EventType::KeyDown, [this](Engine::Event& event) {
            if (event.key == Engine::Key::Enter) enterPressed_ = true;
        });
    }
    bound_ = true;
    // Cleared on each bind; otherwise a screen left through a confirmation would ignore all input
    // when shown again.
    changingScreen_ = false;
    ResetSelection();

    std::optional<Save::PlayerSaveData> save = Save::SaveSystem::Load();
    Screens::ScreenFlow* flow = Screens::ScreenFlow::Instance();
    // A save that already has its character skips this screen. When there is no screen flow, the
    // selection simply stays open.
    if (save && save->characterCreated && flow != nullptr) flow->ShowLobby();
}

void CharacterSelectScreen::Unbind() {
    confirmClick_.Remove();
    pointerDown_.Remove();
    keys_.Remove();
    // Pending input is dropped with the handlers, so a press from before the screen was disabled
    // cannot act after it returns.
    pressedOnWorld_ = false;
    enterPressed_ = false;
    bound_ = false;
}

void CharacterSelectScreen::ResetSelection() {
    selected_ = {};
    hovered_ = {};
    for (const auto& handle : figures_) {
        if (CharacterSelectable* figure = handle.Get()) {
            figure->SetHovered(false);
            figure->SetSelected(false);
        }
    }
    // The marks on the figures, the panel and the button are reset together, since a later
    // ApplyHover(nullptr) returns early when nothing is hovered and would not refresh them.
    ShowEmpty();
    if (view_) view_->confirm->SetEnabled(false);
}

// The shell is looked up on each call, so one that appears or disappears later is noticed. With no
// shell in the scene, nothing blocks.
bool CharacterSelectScreen::InputBlocked() const {
    const auto* shell = GetScene().FindComponent<Screens::BlockingPanels>(true);
    return shell != nullptr && shell->BlockingPanelOpen();
}

void CharacterSelectScreen::Update() {
    if (!bound_ || changingScreen_ || WorldCamera() == nullptr) {
        // Input that arrives while the screen cannot act on it is thrown away, not kept for the
        // first usable frame.
        pressedOnWorld_ = enterPressed_ = false;
        return;
    }
    const bool blocked = InputBlocked();
    // Both flags are consumed before the blocked test takes effect, so an Enter or click made
    // under an open shell panel is not replayed once that panel closes.
    const bool enter = std::exchange(enterPressed_, false);
    const bool pressed = std::exchange(pressedOnWorld_, false);
    if (enter && !blocked && selected_) {
        ConfirmSelection();
        return;
    }
    Engine::Element* root = root_.Get();
    Engine::Panel* panel = root ? root->OwnerPanel() : nullptr;
    if (panel == nullptr) return;
    // What the pointer is on now: the panel's own hit test, so whatever lies over the world wins.
    Engine::Element* under = panel->Hovered() ? panel->Pick(panel->PointerPosition()) : nullptr;
    // Only the bare document counts as the world. Over a button, outside the panel or under a
    // blocking panel, the hover is cleared and the press already taken is lost.
    if (under != root || blocked) {
        ApplyHover(nullptr);
        return;
    }
    CharacterSelectable* picked = PickAt(panel->PointerPosition());
    ApplyHover(picked);
    // A press on empty ground changes nothing: the current selection stays.
    if (picked != nullptr && pressed) Select(picked);
}

void CharacterSelectScreen::ApplyHover(CharacterSelectable* figure) {
    // This runs every frame, and the early return keeps the panel from being rewritten while the
    // pointer rests on one figure. It is also why Select refreshes the panel itself: the figure
    // clicked is already the hovered one.
    if (hovered_.Get() == figure) return;
    if (CharacterSelectable* old = hovered_.Get()) old->SetHovered(false);
    hovered_ = Engine::MakeWeak(figure);
    if (figure != nullptr) figure->SetHovered(true);

    CharacterSelectable* selected = selected_.Get();
    // The panel prefers the hovered figure, then the selected one, then the empty state. With A
    // selected, moving onto B shows B as a preview, and moving off brings A back.
    if (figure != nullptr && figure->ClassData() != nullptr) {
        PlacePanelOpposite(figure);
        ShowClass(figure->ClassData(), figure == selected);
    } else if (selected != nullptr && selected->ClassData() != nullptr) {
        PlacePanelOpposite(selected);
        ShowClass(selected->ClassData(), true);
    } else {
        ShowEmpty();
    }
}

void CharacterSelectScreen::Select(CharacterSelectable* figure) {
    if (figure == nullptr || figure->ClassData() == nullptr) return;
    selected_ = Engine::MakeWeak(figure);
    for (const auto& handle : figures_) {
        // Every figure is told its state, so the previous choice loses its mark in the same pass
        // that sets the new one. Selecting the same figure again keeps it selected.
        if (CharacterSelectable* other = handle.Get()) other->SetSelected(other == figure);
    }
    PlacePanelOpposite(figure);
    ShowClass(figure->ClassData(), true);
}

void CharacterSelectScreen::PlacePanelOpposite(const CharacterSelectable* figure) {
    const Engine::Camera* camera = WorldCamera();
    if (figure == nullptr || !view_ || camera == nullptr) return;
    const Engine::Vector2 size = ScreenSize();
    const std::optional<Engine::Vector2> point =
        Engine::WorldToScreen(*camera, Engine::WorldPositionOf(figure->Object()), size);
    // With a known size but no projected point, the panel stays where it is. With an unknown width
    // the call goes on, and the width test below comes first, so neither the division nor the
    // empty point is reached and the panel goes left.
    if (!point && size.x > 0.0f) return;
    Engine::Element& panel = *view_->infoPanel;
    // A figure on the right half (the middle included) gets the panel on the left.
    if (size.x <= 0.0f || point->x / size.x >= 0.5f) {
        // The opposite edge is set to auto so that the inset from an earlier placement does not
        // remain. On a width of 1920, a figure at 960 gives 0.5 and the panel goes left; one at
        // 700 gives about 0.36 and it goes right.
        panel.Left(kPanelInset).Right(Engine::Length::Auto());
    } else {
        panel.Right(kPanelInset).Left(Engine::Length::Auto());
    }
}

void CharacterSelectScreen::ShowEmpty() {
    if (!view_) return;
    view_->emptyState->Show();
    view_->infoContent->Hide();
}

void CharacterSelectScreen::ShowClass(const CharacterClassData* classData, bool asSelected) {
    // Hover can be cleared from OnDisable before a bind has ever produced a view, so a missing
    // view is an ordinary case here and in ShowEmpty.
    if (classData == nullptr || !view_) return;
    View& view = *view_;
    view.emptyState->Hide();
    view.infoContent->Show();
    view.className->SetText(Engine::IsBlank(classData->ClassName())
                                ? std::string("SEM NOME")
                                : Engine::ToUpperInvariant(classData->ClassName()));
    if (view.rarity != nullptr) {
        view.rarity->Text(Engine::ToUpperInvariant(classData->RarityDisplayName()))
            .TextColor(RarityColor(static_cast<int>(classData->Rarity())));
    }
    if (view.shortTitle != nullptr) {
        const bool blank = Engine::IsBlank(classData->ShortTitle());
        view.shortTitle->SetText(blank ? std::string("—") : classData->ShortTitle());
    }
    const bool noDescription = Engine::IsBlank(classData->Description());
    view.description->SetText(noDescription
                                  ? std::string("Descrição não configurada neste CharacterClassData.")
                                  : classData->Description());
    const std::int32_t dodge = classData->Dodge();
    const std::int32_t counter = classData->CounterAttack();
    view.dodgeValue->SetText(std::to_string(dodge) + "/100");
    view.counterValue->SetText(std::to_string(counter) + "/100");
    // The value out of 100 serves directly as the bar's width: a dodge of 35 reads "35/100" and
    // fills 35% of the width.
    view.dodgeFill->Width(Engine::Length::Percent(static_cast<float>(dodge)));
    view.counterFill->Width(Engine::Length::Percent(static_cast<float>(counter)));
    if (view.selectionState != nullptr) {
        view.selectionState->SetText(asSelected ? "SELECIONADO • ENTER PARA CONFIRMAR"
                                                : "PRÉVIA • CLIQUE PARA SELECIONAR");
        view.selectionState->EnableClass("selection-state-selected", asSelected);
    }
    // The button follows the selection, not the class on display. While B is previewed and A is
    // selected, it stays enabled, and pressing it confirms A.
    view.confirm->SetEnabled(selected_.Get() != nullptr);
}

}  // namespace Velmo::UI
