/*
 * Builds the cash balance from its layout, then has one closure rewrite the number and its colour,
 * at once and again after each change of the player's record.
 */
#include "single/view/bars/player/CashBar.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr Color CREDIT_COLOR = 0x40210A;
constexpr Color DEBT_COLOR = 0xFF0000;

} // namespace

void CashBar::setUp() {
    BalanceBar::setUp();
    const ViewBuilder ui(this, "CashBar");
    ui.image("cashBar", "bars/cashBar");
    ui.decoration("cashSymbol", "bars/cash");
    const auto txtCash = ui.label("txtCash");
    ui.button("addCashButton", "bars/addButton", {this, [] { openShop(UserModel::CASH_CURRENCY); }});

    // The label is captured by value, as the closure outlives this method.
    const auto refresh = [txtCash] {
        const int cash = Context::userModel().cash();
        txtCash->setText(std::to_string(cash));
        // A balance of -5 turns red, while 0 still counts as credit.
        txtCash->color = cash < 0 ? DEBT_COLOR : CREDIT_COLOR;
    };
    followUserData({this, refresh});
}

} // namespace lumbrook
