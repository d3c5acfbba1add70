/*
 * Assembles the slot machine and runs one spin at a time. onSpin checks the connection and the
 * price, disarms the button and lever and asks DailyBonusModel for a result; the answer is looked
 * up in the pay table and handed to the reels, and the last reel to stop reports the end. Outcomes
 * leave as SlotsEvent dispatches. Nothing in here rearms the machine after a spin, so its owner
 * has to call enableSpinAgain before another can start.
 */
#include "single/view/panels/quests/Slots.h"
#include "single/events/DailyBonusEvent.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Group.h"
#include "core/ui/ViewBuilder.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/view/panels/quests/SlotsReel.h"

namespace lumbrook {

void Slots::setUp() {
    Sprite::setUp();
    name = "slots";
    // Masked once, before anything is built, because the art, the reels' symbol sets and the
    // choice in enableSpinAgain all read it.
    _isJackpot = _isJackpot && DailyBonusModel::ENABLE_JACKPOT;
    const ViewBuilder ui(this, "Slots");
    const std::string suffix = _isJackpot ? "Jackpot" : "";
    ui.decoration(_isJackpot ? "supportJackpot" : "support", "slots/slotsSupport" + suffix);

    const auto reels = ui.place("reelsGroup", make<Group>(Group::HORIZONTAL_LAYOUT, ui.number("reelsGroup.gap")));
    for (int index = 0; index < REELS_NO; ++index)
        _reels.push_back(reels->add<SlotsReel>(index, _isJackpot));

    ui.decoration(_isJackpot ? "slotsTopJackpot" : "slotsTop", "slots/slotsTop" + suffix);
    ui.decoration(_isJackpot ? "slotsBarJackpot" : "slotsBar", "slots/slotsBar" + suffix);

    _lever = Context::assetsManager().createAnimationClip("lever");
    if (_lever) {
        ui.place("slotsLever", _lever);
        _lever->name = "lever";
        _lever->loop = false;
        _lever->gotoAndStop(1);
        _lever->on(TouchEvent::TOUCH, this, [this](const TouchEvent& event) {
            if (!event.touchOn(_lever, TouchPhase::Ended))
                return;
            onSpin();
            // Whatever came of it, the lever waits for the machine to be armed again.
            setLeverEnabled(false);
        });
    }
    createSpinButton("spinButton");
    enableSpinAgain();
}

// Also swaps the button for one at another layout element, so the old button is disposed of first.
// The coin and the cost label are recreated along with it, being children of its container, and
// settings made on the old button, such as its label, have to be made again.
void Slots::createSpinButton(std::string_view element) {
    if (_spinButton)
        _spinButton->dispose();
    const ViewBuilder ui(this, "Slots");
    _spinButton = ui.button(element, "slots/spinButton", {this, &Slots::onSpin});
    _spinButton->name = "spinButton";
    // Placed in the machine's space, then carried into the button.
    _coinSymbol = ui.decoration("coinSymbol", "bars/coin");
    _txtSpinCost = ui.label("txtSpinCost", langDigits(DailyBonusModel::spinPrice()));
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(_coinSymbol), Ref<DisplayObject>(_txtSpinCost)}) {
        // Turns machine coordinates into button coordinates: a coin at (300, 410) with the button
        // at (280, 400) ends up at (20, 10).
        part->setPosition(part->position() - _spinButton->position());
        _spinButton->container()->addChild(part);
    }
}

void Slots::setLeverEnabled(bool enabled) {
    if (_lever)
        _lever->touchable = enabled;
}

void Slots::lock() {
    touchable = false;
}

void Slots::enableSpinAgain() {
    _isSpinning = false;
    killTweensOf(_spinButton);
    _spinButton->setScale(1);
    _spinButton->visible = true;
    _spinButton->setEnabled(true);
    DailyBonusModel& bonus = Context::dailyBonusModel();
    const bool hasFreeSpin = bonus.hasFreeSpin(_slotType);
    // Three cases, in this order: a free spin works from both button and lever; a normal machine
    // without one offers the jackpot when that is enabled; otherwise the spin is paid and the
    // button is rebuilt at the payButton element.
    if (hasFreeSpin) {
        _coinSymbol->visible = _txtSpinCost->visible = false;
        _spinButton->setLabel(lang("button_freeSpin"));
        _spinButton->action = {this, &Slots::onSpin};
        setLeverEnabled(true);
    } else if (!_isJackpot && DailyBonusModel::ENABLE_JACKPOT) {
        _coinSymbol->visible = _txtSpinCost->visible = false;
        _spinButton->setLabel(lang("button_claimReward"));
        _spinButton->action = {this, [] { Context::dispatcher().dispatch(DailyBonusEvent::SWITCH_TO_JACKPOT_VIEW); }};
        setLeverEnabled(false);
        Context::dispatcher().dispatch(DailyBonusEvent::PREPARE_CLOSE_BUTTON_JACKPOT_VIEW);
    } else {
        createSpinButton("payButton");
        _txtSpinCost->setText(langDigits(DailyBonusModel::spinPrice()));
        _spinButton->setLabel(lang("button_paidSpin"));
        setLeverEnabled(true);
    }
    // Comes last, as it overrides the cases above: with a price of 0 and no free spin left,
    // neither the button nor the lever can start anything.
    if (DailyBonusModel::spinPrice() == 0 && !hasFreeSpin) {
        _spinButton->visible = false;
        setLeverEnabled(false);
    }
}

void Slots::onSpin() {
    if (_isSpinning)
        return;
    DailyBonusModel& bonus = Context::dailyBonusModel();
    bonus.isPaid = false;
    if (!requireOnline())
        return;
    // The price is compared with the balance of the currency that it is paid in: a spin sold for cash is not refused
    // to a player who has the cash, nor sent to the server by one who only has coins.
    if (!bonus.hasFreeSpin(_slotType) && !DailyBonusModel::canAffordSpin()) {
        openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, DailyBonusModel::spinCurrency());
        return;
    }
    // Until the machine is armed again nothing else may start a spin, neither the button nor the lever.
    _isSpinning = true;
    _spinButton->setEnabled(false);
    _spinButton->visible = false;
    setLeverEnabled(false);
    bonus.spinSlots(_slotType, {this, &Slots::onSpinResult}, {this, &Slots::onSpinError});
    dispatch(SlotsEvent::SPIN_STARTED);
    if (_lever)
        _lever->gotoAndPlay(1);
}

void Slots::onSpinResult(const Value& answer) {
    const std::optional<PayTableEntry> entry = DailyBonusModel::findEntry(answer.toInt());
    // A combination too short for the three reels has nothing to stop one of them on.
    if (!entry || entry->combination.size() < REELS_NO) {
        onSpinError();
        return;
    }
    for (int index = 0; index < REELS_NO; ++index) {
        // The last reel runs its strip longest, so its stop means that all three have stopped.
        // Only it gets the callback, which makes SPIN_ENDED fire once per spin.
        const bool isLast = index == REELS_NO - 1;
        _reels[index]->spin(entry->combination[index], isLast ? Action(this, &Slots::onReelsStopped) : Action());
    }
}

// _isSpinning stays true and the button stays hidden, so a failed spin also waits for
// enableSpinAgain.
void Slots::onSpinError() {
    dispatch(SlotsEvent::SPIN_FAILED);
}

void Slots::onReelsStopped() {
    // Ends the looping sound that the first reel started.
    Context::soundsManager().stopSound("slotSpin");
    dispatch(SlotsEvent::SPIN_ENDED);
}

} // namespace lumbrook
