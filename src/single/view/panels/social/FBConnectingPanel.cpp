/*
 * Shows an animated clock while a login runs and waits for one of two events. USER_LOADED closes
 * the panel; USER_LOGIN_FAILED changes the text and reveals the OK button, which until then is
 * hidden like the close button and the header. The clock's tweens repeat forever and have no link
 * to the login's progress.
 */
#include "single/view/panels/social/FBConnectingPanel.h"

#include "core/utils/MathUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"

namespace lumbrook {

namespace {

// To each side: the pendulum goes from 25 to -25 degrees, 50 in all.
constexpr double SWING_DEGREES = 25;
// One way only; there and back takes 120 frames.
constexpr Duration SWING = frames(60);
constexpr Duration LONG_HAND_TURN = frames(20);
// Twelve times the long hand's 20 frames, so the long hand goes round twelve times for one turn of
// the short one, as on a real clock.
constexpr Duration SHORT_HAND_TURN = frames(240);

/// A part that turns about the middle of its top edge, which is where the layout puts it.
Ref<Image> addHanging(const ViewBuilder& ui, const std::string& element, double degrees) {
    const Ref<Image> part = ui.decoration(element, "panels/" + element);
    part->alignPivot(0.5, 0);
    part->rotation = MathUtil::degreesToRadians(degrees);
    return part;
}

// The picture hangs down from its pivot, so 180 degrees make the hand point up. Each repeat is a
// full turn at even speed and ends where it began, which hides the seam.
Ref<Image> addHand(const ViewBuilder& ui, const std::string& element, Duration turn) {
    const Ref<Image> hand = addHanging(ui, element, 180);
    tween(hand, turn).rotation(hand->rotation + MathUtil::TWO_PI).ease(ease::LINEAR).repeat(Animation::FOREVER);
    return hand;
}

} // namespace

void FBConnectingPanel::createChildren() {
    const auto ui = createCommonChildren("ConnectingPanel", lang("panel_connecting_title"));
    _txtBody = ui.label("txtBody", lang("panel_connecting_body"));
    createClock(ui);
    _okButton = ui.button("okButton", "panels/playButton", closeAction(), lang("button_ok"));
    _okButton->visible = false;
    // The player waits for the login's end.
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(closeButton), header})
        if (part)
            part->visible = false;

    Context::dispatcher().on(UserEvent::USER_LOADED, this, [this] { close(); });
    Context::dispatcher().on(UserEvent::USER_LOGIN_FAILED, this, [this] {
        _txtBody->setText(lang("panel_connecting_error_body"));
        _okButton->visible = true;
    });
    announceContentReady();
}

// The order of creation is the order of drawing: the pendulum lies behind the clock, and the pin
// covers the ends of both hands.
void FBConnectingPanel::createClock(const ViewBuilder& ui) {
    _pendulum = addHanging(ui, "pendulum", SWING_DEGREES);
    tween(_pendulum, SWING).rotation(-_pendulum->rotation).ease(ease::QUAD_IN_OUT).repeat(Animation::FOREVER).yoyo();
    _picture = ui.decoration("picture", "panels/clock");
    _longClockHand = addHand(ui, "longHand", LONG_HAND_TURN);
    _shortClockHand = addHand(ui, "shortHand", SHORT_HAND_TURN);
    _pin = ui.decoration("pin", "panels/pin");
}

} // namespace lumbrook
