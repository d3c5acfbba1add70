/*
 * Gives the level's alerts their shared ways out, which resume, restart or end the attempt, and a
 * display of the player's balance.
 */
#include "single/view/alerts/level/LevelAlert.h"

#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/HelperVO.h"
#include "single/view/game/BoardUtils.h"

namespace lumbrook {

void LevelAlert::resumeLevel() {
    // The resumption is handed to close() as its callback instead of being called here.
    close({&Context::gameModel(), &GameModel::resumeGame});
}

void LevelAlert::restartBoard() {
    resumeLevel();
    // Without a board there is no engine to start, and the alert just resumes.
    if (BoardUtils* utils = BoardUtils::instance())
        utils->dispatchBoardEvent(BoardEvent::START_ENGINE);
}

void LevelAlert::endLevel(std::string_view ending) {
    close();
    Context::gameModel().endGame(ending);
}

// Any currency other than cash shows the coins.
void LevelAlert::createBalance(const ViewBuilder& ui, const HelperVO& helper) {
    const bool isCash = helper.currency == UserModel::CASH_CURRENCY;
    ui.image("currencyBar", "bars/coinsBar");
    ui.label("txtBalance", std::to_string(isCash ? Context::userModel().cash() : Context::userModel().coins()));
    ui.image(isCash ? "cashBalanceSymbol" : "coinsBalanceSymbol", isCash ? "bars/cash" : "bars/coin");
}

} // namespace lumbrook
