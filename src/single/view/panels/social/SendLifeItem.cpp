/*
 * Draws a friend's row with photo, name, life picture and check box, and turns taps into ticks.
 * The tick lives in the check box, while the disabled flag overrides it for reading and blocks
 * changes. A tap sends Event::CHANGE, but setSelected() does not, so an owner that ticks rows
 * itself must refresh its own controls.
 */
#include "single/view/panels/social/SendLifeItem.h"

#include "core/managers/SoundsManager.h"
#include "platform/display/Touch.h"
#include "single/controller/Context.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

constexpr double DISABLED_ALPHA = 0.7;

} // namespace

void SendLifeItem::setUp() {
    name = "receiver_" + _friend->firstName();
    touchGroup = true;
    const ViewBuilder ui(this, "SendLifeItem");
    _support = ui.image("support", "panels/sendLifeItem");
    addPortrait(ui, "photo", _friend->photoPath);
    ui.label("txtReceiver", lang("panel_sendLives_receiver", _friend->username));
    ui.label("txtExtraLife", lang("panel_sendLives_extraLife"));
    _life = ui.picture("life", "helpers/life");
    _checkBox = ui.toggle("selectedButton", "panels/uncheckedBoxBlank", "panels/checkedBox");
    on(TouchEvent::TOUCH, this, &SendLifeItem::onTouch);
}

// Works on the check box and pictures that setUp() creates, so it can run only after them.
void SendLifeItem::setDisabled(bool isDisabled) {
    _isDisabled = isDisabled;
    _checkBox->setEnabled(!isDisabled);
    _support->alpha = isDisabled ? DISABLED_ALPHA : 1;
    // Both pictures take the place and the size that the layout gives.
    _life->setTexture(ViewBuilder::texture(isDisabled ? "panels/maxLivesButtonSmall" : "helpers/life"));
}

const std::string& SendLifeItem::username() const {
    return _friend->username;
}

const std::string& SendLifeItem::userId() const {
    return _friend->userId;
}

bool SendLifeItem::isSelected() const {
    return _isDisabled || _checkBox->isSelected();
}

void SendLifeItem::setSelected(bool isSelected) {
    if (!_isDisabled)
        _checkBox->setSelected(isSelected);
}

void SendLifeItem::onTouch(const TouchEvent& event) {
    if (_isDisabled)
        return;
    // Both points are in the row's own coordinates. A press at (20, 20) released at (30, 20) has
    // moved 10, within 16, and flips the tick; a release at (50, 60) has moved 50 and is ignored.
    if (const Touch* press = event.touchOn(this, TouchPhase::Began))
        _touchStart = press->locationIn(this);
    const Touch* release = event.touchOn(this, TouchPhase::Ended);
    if (!release || toInt32(distance(_touchStart, release->locationIn(this))) > TOUCH_THRESHOLD)
        return;
    // The tick changes before the event goes out, because listeners read the new state.
    setSelected(!isSelected());
    dispatch(Event::CHANGE);
    Context::soundsManager().playSound("selection");
}

} // namespace lumbrook
