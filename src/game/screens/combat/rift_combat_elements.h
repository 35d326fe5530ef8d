#pragma once

// The elements of the combat screen that its controller and layers write to, found by name in the tree
// the layout built. Each is held weakly: a rebuild of the tree leaves the old ones reading as none, and a
// name the tree lacks leaves its reference empty, which every writer skips.

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::UI {

struct RiftCombatElements {
    template <typename T>
    using Ref = Engine::Weak<T>;
    using Element = Engine::Element;
    using Label = Engine::Label;
    using Button = Engine::Button;

    Ref<Element> playerPanel, enemyPanel;
    Ref<Element> playerHealthFrame, enemyHealthFrame;
    Ref<Element> playerHealthFill, playerHealthTrail, enemyHealthFill, enemyHealthTrail;
    Ref<Element> diceShell, diceIndividualGrid, damageLayer, rewardToast, attributeCheckPanel;
    Ref<Element> enemyBarrierPanel;
    Ref<Label> powerLevelLabel, runLevelLabel, runXpLabel, enemyCountLabel;
    Ref<Label> playerNameLabel, enemyNameLabel, enemyTypeLabel, enemyBarrierLabel;
    Ref<Label> diceSummaryLabel, combatLogLabel, rollResultsLabel, potionCountLabel, shieldLabel;
    Ref<Label> playerHealthText, enemyHealthText, diceFaceLabel, diceCaptionLabel, turnBannerLabel,
        phaseLabel;
    Ref<Label> rewardToastTitle, rewardToastSubtitle;
    Ref<Label> runGoldLabel, runKillsLabel, runCritsLabel, runPotionsLabel;
    Ref<Label> dodgeAttributeLabel, counterAttackAttributeLabel;
    Ref<Label> attributeCheckTitle, attributeCheckValue, attributeCheckTarget, attributeCheckResult;
    Ref<Button> rollButton, potionButton, autoDodgeButton, autoBattleButton, autoConfigButton, speedButton;
    Ref<Button> abandonButton;
    // Looked up after the missing action buttons were made.
    Ref<Button> nextFloorButton, returnCityButton;
    Ref<Element> floorClearedOverlay, runEndOverlay;
    Ref<Label> runEndTitle, runEndMessage;

    // Everything up to the abandon button, then the rest; the controller makes missing action buttons
    // between.
    void FindHud(Element& root);
    void FindOverlays(Element& root);

    template <typename T>
    static Ref<T> Find(Element& root, std::string_view name) {
        return Engine::MakeWeak(root.Q<T>(name));
    }
    template <typename T>
    static Ref<T> RefTo(T& element) {
        return Engine::MakeWeak(element);
    }
};

}  // namespace Velmo::UI
