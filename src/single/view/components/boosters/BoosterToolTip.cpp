/*
 * Fills a bubble with a booster's title and either its description or the level that unlocks it;
 * both texts are set and one of them is visible. setUp has to run before update, which writes to
 * the parts that createChildren makes. The bubble can be used again, as clear leaves those parts
 * in place.
 */
#include "single/view/components/boosters/BoosterToolTip.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

std::string describe(const HelperVO& helper) {
    const std::string key = "helper_" + helper.name + "_descr";
    // The boosters that add shots or seconds when they have run out say how many.
    if (helper.name == HelpersModel::EXTRA_TIME)
        return lang(key, helper.params.extraTime);
    if (helper.name == HelpersModel::EXTRA_MOVES)
        return lang(key, helper.params.extraMoves);
    return lang(key);
}

} // namespace

void BoosterToolTip::setUp() {
    Sprite::setUp();
    touchable = false;
    // The pivot is measured from support, so the children have to exist first.
    createChildren();
    pivotX = support->bounds().center().x;
    pivotY = support->bounds().bottom();
}

void BoosterToolTip::createChildren() {
    const ViewBuilder ui(this, _layoutKey);
    support = ui.image("support", "toolTip");
    _txtTitle = ui.label("txtTitle");
    _txtBody = ui.label("txtBody");
    _txtUnlock = ui.label("txtUnlock");
}

void BoosterToolTip::clear() {
    _helperName.clear();
    removeFromParent();
}

void BoosterToolTip::update(const std::string& helperName, Point pos) {
    // An unknown name changes nothing: the earlier booster's name, texts and position stay.
    const auto helper = Context::helpersModel().getHelper(helperName);
    if (!helper)
        return;
    _helperName = helperName;
    // A booster with minLevel 12 is locked while the next level is 11 or lower, and opens at 12.
    const bool isLocked = Context::userModel().nextLevel() < helper->minLevel;
    _txtTitle->setText(lang("helper_" + helperName));
    _txtBody->setText(describe(*helper));
    _txtBody->visible = !isLocked;
    _txtUnlock->setText(lang("tooltip_unlockHelper", helper->minLevel));
    _txtUnlock->visible = isLocked;
    support->colorFilter = isLocked ? std::optional(ColorMatrixFilter().adjustSaturation(-1)) : std::nullopt;

    setPosition(pos);
}

} // namespace lumbrook
