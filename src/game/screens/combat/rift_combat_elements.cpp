/*
 * Looks up the combat screen's elements by name under one root and stores weak references to them.
 * Two passes fill the same struct: the first covers the panels, health bars, labels and fighting
 * buttons, the second the buttons and overlays that close a floor or a run. Both assign afresh
 * every reference they own, so running them again on a new tree replaces whatever was held before.
 * The searches happen only during these calls.
 */
#include "game/screens/combat/rift_combat_elements.h"

namespace Velmo::UI {

// An element added to the tree after this call stays unknown until the call is repeated. No lookup
// uses the result of another, so the order of the lines is free.
void RiftCombatElements::FindHud(Element& root) {
    playerPanel = Find<Element>(root, "player-panel");
    enemyPanel = Find<Element>(root, "enemy-panel");
    playerHealthFrame = Find<Element>(root, "player-health-frame");
    enemyHealthFrame = Find<Element>(root, "enemy-health-frame");
    // Each health bar has two parts under separate names, a fill and a trail. The HUD refresh
    // hands the whole struct to the health bars together with the current and maximum values.
    playerHealthFill = Find<Element>(root, "player-health-fill");
    playerHealthTrail = Find<Element>(root, "player-health-trail");
    enemyHealthFill = Find<Element>(root, "enemy-health-fill");
    enemyHealthTrail = Find<Element>(root, "enemy-health-trail");
    diceShell = Find<Element>(root, "dice-shell");
    diceIndividualGrid = Find<Element>(root, "dice-individual-grid");
    damageLayer = Find<Element>(root, "damage-layer");
    rewardToast = Find<Element>(root, "reward-toast");
    attributeCheckPanel = Find<Element>(root, "attribute-check-panel");
    enemyBarrierPanel = Find<Element>(root, "enemy-barrier-panel");
    powerLevelLabel = Find<Label>(root, "power-level");
    runLevelLabel = Find<Label>(root, "run-level");
    runXpLabel = Find<Label>(root, "run-xp");
    enemyCountLabel = Find<Label>(root, "enemy-count");
    playerNameLabel = Find<Label>(root, "player-name");
    enemyNameLabel = Find<Label>(root, "enemy-name");
    enemyTypeLabel = Find<Label>(root, "enemy-type-tag");
    enemyBarrierLabel = Find<Label>(root, "enemy-barrier-value");
    diceSummaryLabel = Find<Label>(root, "dice-summary");
    combatLogLabel = Find<Label>(root, "combat-log");
    rollResultsLabel = Find<Label>(root, "roll-results");
    potionCountLabel = Find<Label>(root, "potion-count");
    shieldLabel = Find<Label>(root, "shield-value");
    playerHealthText = Find<Label>(root, "player-health-text");
    enemyHealthText = Find<Label>(root, "enemy-health-text");
    diceFaceLabel = Find<Label>(root, "dice-face");
    diceCaptionLabel = Find<Label>(root, "dice-caption");
    turnBannerLabel = Find<Label>(root, "turn-banner");
    phaseLabel = Find<Label>(root, "phase-label");
    rewardToastTitle = Find<Label>(root, "reward-toast-title");
    rewardToastSubtitle = Find<Label>(root, "reward-toast-subtitle");
    runGoldLabel = Find<Label>(root, "run-gold");
    runKillsLabel = Find<Label>(root, "run-kills");
    runCritsLabel = Find<Label>(root, "run-crits");
    runPotionsLabel = Find<Label>(root, "run-potions");
    // The string ties a member to the tree and need not echo the member's name, as here and on the
    // next line. Renaming the element in the layout means changing the string too, or its text
    // silently stops updating.
    dodgeAttributeLabel = Find<Label>(root, "dodge-attribute-value");
    counterAttackAttributeLabel = Find<Label>(root, "counter-attribute-value");
    attributeCheckTitle = Find<Label>(root, "attribute-check-title");
    attributeCheckValue = Find<Label>(root, "attribute-check-value");
    attributeCheckTarget = Find<Label>(root, "attribute-check-target");
    attributeCheckResult = Find<Label>(root, "attribute-check-result");
    rollButton = Find<Button>(root, "roll-dice-button");
    potionButton = Find<Button>(root, "potion-button");
    autoDodgeButton = Find<Button>(root, "auto-dodge-button");
    autoBattleButton = Find<Button>(root, "auto-battle-button");
    autoConfigButton = Find<Button>(root, "auto-config-button");
    speedButton = Find<Button>(root, "rift-speed-button");
    abandonButton = Find<Button>(root, "abandon-run-button");
}

// Run too early, this would leave the two buttons empty even if they were created a moment later:
// an empty reference does not resolve by itself.
void RiftCombatElements::FindOverlays(Element& root) {
    nextFloorButton = Find<Button>(root, "next-floor-button");
    returnCityButton = Find<Button>(root, "return-city-button");
    floorClearedOverlay = Find<Element>(root, "floor-cleared-overlay");
    runEndOverlay = Find<Element>(root, "run-end-overlay");
    runEndTitle = Find<Label>(root, "run-end-title");
    runEndMessage = Find<Label>(root, "run-end-message");
}

}  // namespace Velmo::UI
