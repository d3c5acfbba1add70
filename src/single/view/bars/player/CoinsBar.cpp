/*
 * Lays out the coin balance, stretches its button's touch area over the background, and writes the
 * amount at once and on each change of the player's record.
 */
#include "single/view/bars/player/CoinsBar.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/StringUtil.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/UserModel.h"

namespace lumbrook {

void CoinsBar::setUp() {
    BalanceBar::setUp();
    const ViewBuilder ui(this, "CoinsBar");
    const auto background = ui.image("coinsBar", "bars/coinsBar");
    ui.decoration("coinsSymbol", "bars/coin");
    const auto txtCoins = ui.label("txtCoins");
    const Action onAdd{this, [] { openShop(UserModel::COINS_CURRENCY); }};
    // The clear copy is laid out by the background's own element name, so the two match.
    widenButton(*ui.button("addCoinsButton", "bars/addCoinsButton", onAdd), ui, "coinsBar", *background);

    followUserData({this, [txtCoins] { txtCoins->setText(langDigits(Context::userModel().coins())); }});
}

} // namespace lumbrook
