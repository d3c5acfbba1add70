/*
 * Shows the keys collected towards the slot machine's prize and, when a prize waits, turns both
 * buttons into its claim. The claim plays the lock, and after a short delay onUnlocked opens the
 * machine in its keys form and closes this panel. Leaving through onContinue or onClose first ends
 * the round if a prize is waiting, so new ways out should go through endRoundIfPrized too.
 */
#include "single/view/panels/quests/KeysPanel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/LinearProgress.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/KeysModel.h"
#include "single/model/vos/DailyBonusPanelData.h"
#include "single/view/panels/quests/NextLevel.h"

namespace lumbrook {

namespace {

constexpr Duration UNLOCK_TIME = frames(20);
constexpr double LOCK_FPS = 45;

} // namespace

void KeysPanel::createChildren() {
    const KeysModel& keys = Context::keysModel();
    const auto ui = createCommonChildren("KeysPanel", lang("panel_keys_title"), {}, {this, &KeysPanel::onClose});
    ui.image("background", "panels/alertTasksSupport");
    ui.decoration("slotmachine", "keySlotmachine");
    _keyBar = ui.progress("keyBar", "bars/keyBar", "bars/keyMeter");
    _keyBar->setLimits(0, keys.keysToCollect());
    _keyBar->initialValue(keys.keysCollected());
    ui.decoration("keyBarHead", "keyBarHead");
    ui.label("txtCounter", std::to_string(keys.keysCollected()) + "/" + std::to_string(keys.keysToCollect()));
    ui.label("txtInfo", lang("panel_keys_description", keys.keysToCollect()));
    _okButton = ui.button("okButton", "panels/playOnButton", {this, &KeysPanel::onContinue}, lang("button_continue"));
    // Without the clip _lock stays null, and the claim goes on with the sound and the delay alone.
    if (Context::assetsManager().hasAnimationClip("key_lock_open", "Level")) {
        _lock = ui.clip("lock", "key_lock_open", "Level");
        _lock->setFps(LOCK_FPS);
        _lock->loop = false;
        _lock->gotoAndStop(1);
    }
    // Replaces the actions set above, so neither button can leave past a waiting prize.
    if (keys.prizeWaiting()) {
        _okButton->setLabel(lang("button_claimReward"));
        _okButton->action = {this, &KeysPanel::onClaim};
        closeButton->action = {this, &KeysPanel::onClaim};
    }
    announceContentReady();
}

void KeysPanel::onClaim() {
    if (_lock)
        _lock->gotoAndPlay(1);
    Context::soundsManager().playSound("chainBreak");
    // Both buttons are disabled for the 20 frames of the delay and get their usual actions back,
    // so the claim can't be started twice.
    _okButton->setEnabled(false);
    _okButton->setLabel(lang("button_continue"));
    _okButton->action = {this, &KeysPanel::onContinue};
    closeButton->setEnabled(false);
    closeButton->action = {this, &KeysPanel::onClose};
    delayedCall(UNLOCK_TIME, {this, &KeysPanel::onUnlocked});
}

void KeysPanel::onUnlocked() {
    _okButton->setEnabled(true);
    closeButton->setEnabled(true);
    // The machine is asked for before onClose ends the round.
    openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, DailyBonusPanelData{.isKeys = true});
    onClose();
}

void KeysPanel::onContinue() {
    // Runs before the next level is opened, so that the finished round isn't carried into it.
    endRoundIfPrized();
    openNextLevel();
    close();
}

void KeysPanel::onClose() {
    endRoundIfPrized();
    close();
}

// The round ends once per prize, on the way out; the spin stays with the keys until the machine spends it.
void KeysPanel::endRoundIfPrized() {
    if (Context::keysModel().prizeWaiting())
        Context::keysModel().endFeature();
}

} // namespace lumbrook
