/*
 * Keeps the button of one booster in step with the player's level and purchases: setUp builds it
 * and listens for both kinds of change, refresh works out its look, and onTouch leads to the
 * purchase.
 */
#include "single/view/components/boosters/PermanentHelper.h"

#include "core/managers/LayoutManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/HelperEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/UserModel.h"
#include "single/model/vos/HelperVO.h"

namespace lumbrook {

namespace {

constexpr double DIMMED_ALPHA = 0.5;

} // namespace

void PermanentHelper::setUp() {
    Sprite::setUp();
    _button =
        addChild(Button::createButton(ViewBuilder::texture("permanentHelper"), {this, &PermanentHelper::onTouch}));
    _icon = _button->addIcon(ViewBuilder::texture("helpers/" + _helper->name), AlignUtil::ALIGN_CENTER_MIDDLE);
    _lock = _button->addIcon(ViewBuilder::texture("permanentHelperLock"), AlignUtil::ALIGN_NONE,
                             LayoutManager::askPoint("PermanentHelper.lockOffset"));
    _cost = _button->addIcon(ViewBuilder::texture("permanentHelperCost"), AlignUtil::ALIGN_NONE,
                             LayoutManager::askPoint("PermanentHelper.costOffset"));
    Context::dispatcher().on(UserEvent::USER_DATA_CHANGE, this, &PermanentHelper::refresh);
    Context::dispatcher().on(HelperEvent::HELPERS_DATA_CHANGE, this, &PermanentHelper::refresh);
    // The listeners act only on later changes, so the first look is set here, once the icons
    // exist.
    refresh();
}

void PermanentHelper::refresh() {
    const bool isLocked = _helper->minLevel > Context::userModel().xpLevel();
    const bool isOwned = _helper->amount != 0;
    // With minLevel 20 and none owned, level 19 shows a dimmed icon with the lock. At level 20 the
    // price takes the lock's place, and the icon is fully drawn once the amount is not 0.
    _icon->alpha = isLocked || !isOwned ? DIMMED_ALPHA : 1;
    _lock->visible = isLocked;
    _cost->visible = !isLocked && !isOwned;
}

void PermanentHelper::onTouch() {
    // The lock is not tested, so a locked booster opens the panel too. An owned one ignores the
    // touch.
    if (_helper->amount == 0)
        openPanel(OpenPanelEvent::PERMANENT_HELPER_PANEL, _helper);
}

} // namespace lumbrook
