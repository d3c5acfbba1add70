/*
 * Fills a placeholder picture with a game that the model picks for the slot, and lets the arrows
 * page through others. The model is handed the picture and changes it; the panel itself keeps no
 * record of which game is showing. That is why paging and following the picture both pass the
 * slot.
 */
#include "single/view/panels/more/CrossPromotionPanel.h"

#include "core/managers/ScreensManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/view/GameApp.h"

namespace lumbrook {

namespace {

constexpr Duration SILENT_CLOSE_DELAY = frames(5);

// Gives the start of the text keys; the caller adds "_title" or "_subtitle". A slot that is
// neither of the two named here gets the texts for the start of the game.
std::string textsOf(std::string_view slot) {
    if (slot == CrossPromotionModel::OUT_OF_LIVES_SLOT)
        return "panel_crosspromo_outOfLives";
    return slot == CrossPromotionModel::MORE_GAMES_SLOT ? "panel_crosspromo_moreGames" : "panel_crosspromo_startGame";
}

} // namespace

void CrossPromotionPanel::createChildren() {
    _slot = initObj.get<CrossPromotionData>().slot;
    const auto ui = createCommonChildren("CrossPromotionPanel", lang(textsOf(_slot) + "_title"));
    ui.image("holder", "panels/holderBg");
    ui.label("txtSubtitle", lang(textsOf(_slot) + "_subtitle"));
    _picture = ui.picture("picture", "panels/promoPlaceholder");
    DisplayUtil::addTouchAction(_picture, {.onPress = {this, &CrossPromotionPanel::onPicturePressed}});
    if (Context::crossPromotionModel().hasPromoGames(_slot, true))
        createArrows(ui);
    Context::crossPromotionModel().getPromoGame(_slot, _picture);
    // Over a level it never shows, and goes away by itself.
    if (Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN) {
        // The content is not announced as ready on this path; the panel stays unseen until the
        // delayed close.
        visible = false;
        delayedCall(SILENT_CLOSE_DELAY, closeAction());
    } else {
        announceContentReady();
    }
}

void CrossPromotionPanel::createArrows(const ViewBuilder& ui) {
    const auto page = [this](int direction) {
        return Action(this,
                      [this, direction] { Context::crossPromotionModel().getNextGame(_slot, _picture, direction); });
    };
    // Both arrows share one texture that points right, so the left one is mirrored.
    AlignUtil::flip(ui.button("leftArrow", "lobbyArrow", page(-1)), AlignUtil::FLIP_HORIZONTAL);
    ui.button("rightArrow", "lobbyArrow", page(1));
}

void CrossPromotionPanel::onPicturePressed() {
    Context::crossPromotionModel().gotoPromoGame(_slot);
    close();
}

} // namespace lumbrook
