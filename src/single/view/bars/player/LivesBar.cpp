/*
 * Keeps two prebuilt groups, one for counted and one for unlimited lives, with only one of them on
 * the bar at a time. A change of lives picks the group, writes the count and passes on to the
 * tick, which writes the countdown that applies. A resize replaces the normal countdown label and
 * goes through the same tick.
 */
#include "single/view/bars/player/LivesBar.h"

#include "core/events/ScreenEvent.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/StringUtil.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/LifeEvent.h"
#include "single/model/LivesModel.h"

namespace lumbrook {

void LivesBar::setUp() {
    BalanceBar::setUp();
    _normalGroup = make<Sprite>();
    const ViewBuilder normal(_normalGroup, "LivesBar");
    const auto background = normal.image("livesBar", "bars/coinsBar");
    normal.decoration("lifeSymbol", "bars/life");
    _txtLives = normal.label("txtLives");
    _txtTimeLeft = normal.label("txtTimeLeft");
    const Action onAdd{this, [] { openPanel(OpenPanelEvent::ADD_LIVES_PANEL); }};
    widenButton(*normal.button("addLivesButton", "bars/addCoinsButton", onAdd), normal, "livesBar", *background);

    _unlimitedGroup = make<Sprite>();
    const ViewBuilder unlimited = normal.into(_unlimitedGroup);
    unlimited.image("infiniteLivesBar", "bars/coinsBar");
    unlimited.decoration("infiniteLivesSymbol", "bars/infiniteLife");
    _txtInfiniteLivesTimeLeft = unlimited.label("txtInfiniteLivesTimeLeft");

    Context::dispatcher().on(LifeEvent::LIVES_CHANGE, this, &LivesBar::onLivesChange);
    Context::dispatcher().on(LifeEvent::LIVES_TICK, this, &LivesBar::onTick);
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &LivesBar::onResize);
    // Neither group is on the bar yet. _state is still empty and so differs from both states,
    // which makes this call add the first one.
    onLivesChange();
}

void LivesBar::onDispose() {
    // At most one group is a child of the bar, so the detached one has to be released by hand.
    release(_normalGroup);
    release(_unlimitedGroup);
    BalanceBar::onDispose();
}

void LivesBar::onLivesChange() {
    const LivesModel& lives = Context::livesModel();
    const std::string_view state = lives.hasUnlimitedLives() ? INFINITE_LIVES_STATE : NORMAL_STATE;
    // Stores the new state and compares it with the old one, so an event that leaves the state as
    // it was doesn't touch the children.
    if (state != std::exchange(_state, state)) {
        removeChildren();
        addChild(state == INFINITE_LIVES_STATE ? _unlimitedGroup : _normalGroup);
    }
    if (state == NORMAL_STATE)
        _txtLives->setText(std::to_string(lives.fullLives()));
    // A group that has just come up would otherwise show an old countdown until the next tick.
    onTick();
}

void LivesBar::onResize() {
    release(_txtTimeLeft);
    _txtTimeLeft = ViewBuilder(_normalGroup, "LivesBar").label("txtTimeLeft");
    onTick();
}

void LivesBar::onTick() {
    const LivesModel& lives = Context::livesModel();
    if (lives.hasUnlimitedLives())
        _txtInfiniteLivesTimeLeft->setText(lives.timeLeftForUnlimitedLives());
    else
        _txtTimeLeft->setText(lives.hasMaximumLives() ? "--:--" : StringUtil::formatTime(lives.timeToNextLife()));
}

} // namespace lumbrook
