#include "single/view/components/boosters/PermanentHelper.h"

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

constexpr double UNOWNED_ALPHA = 0.5;

} // namespace

void PermanentHelper::setUp() {
    Sprite::setUp();
    const ViewBuilder ui(this, "PermanentHelper");
    const auto button =
        addChild(Button::createButton(ViewBuilder::texture("permanentHelper"), {this, &PermanentHelper::onTap}));
    button->name = _helper->name;
    _icon = button->addIcon(ViewBuilder::texture("helpers/" + _helper->name), AlignUtil::ALIGN_CENTER_MIDDLE);
    _lock = button->addIcon(ViewBuilder::texture("permanentHelperLock"), AlignUtil::ALIGN_NONE, ui.point("lockOffset"));
    _cost = button->addIcon(ViewBuilder::texture("permanentHelperCost"), AlignUtil::ALIGN_NONE, ui.point("costOffset"));

    Context::dispatcher().on(UserEvent::USER_DATA_CHANGE, this, &PermanentHelper::update);
    Context::dispatcher().on(HelperEvent::HELPERS_DATA_CHANGE, this, &PermanentHelper::update);
    update();
}

void PermanentHelper::update() {
    _lock->visible = _helper->minLevel > Context::userModel().xpLevel();
    _cost->visible = !_lock->visible && _helper->amount == 0;
    _icon->alpha = _lock->visible || _cost->visible ? UNOWNED_ALPHA : 1;
}

void PermanentHelper::onTap() {
    if (_helper->amount == 0)
        openPanel(OpenPanelEvent::PERMANENT_HELPER_PANEL, _helper);
}

} // namespace lumbrook
