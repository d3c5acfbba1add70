/*
 * Builds a button for each booster that the current level's mode allows, and dims or restores the
 * buttons as the game goes on. updateHelpers() fills the row from the user's current level, so
 * that has to be set first. Events then refresh buttons and badges, while undo is looked at on
 * every frame. A tap is checked against the live game before the booster is used or offered for
 * sale. One tooltip serves all the buttons: it is kept between touches and released on a tap.
 */
#include "single/view/bars/level/HelpersBar.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Button.h"
#include "core/ui/Group.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Runtime.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/view/components/boosters/HelperToolTip.h"
#include "single/view/components/boosters/StockBadge.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/systems/InputSystem.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr double DIMMED_ALPHA = 0.5;
constexpr Point ICON_OFFSET{-2, -2};
constexpr double ICON_GROWTH = 10;
// The tooltip's top left corner, from half its width right of the button's left edge and its height above the row.
constexpr Point TOOLTIP_SHIFT{-25, 20};

// The result is dereferenced, so the name has to be one that the model knows. The callers pass
// names that were taken from the model's own helpers.
const HelperVO& helperNamed(std::string_view name) {
    return *Context::helpersModel().getHelper(name);
}

/// A booster is offered in its own level already.
bool isLocked(const HelperVO& helper) {
    const UserModel& user = Context::userModel();
    // With a minLevel of 13 and 12 levels completed, the booster is locked in level 5 but open in
    // level 13. Completing level 13 opens it everywhere.
    return user.maxCompletedLevel() < helper.minLevel && user.currentLevel() != helper.minLevel;
}

bool canUndo() {
    // False when there is no board or when it holds no save to return to.
    BoardUtils* utils = BoardUtils::instance();
    return utils && utils->save();
}

/// While one of these is on screen, the tooltips of unlocked boosters stay hidden.
constexpr std::string_view TOOLTIP_HIDING_TUTORIALS[] = {"level13_2_rainbow", "level33_1_rocket", "level47_1_arrow",
                                                         "level143_1_fireball", "level38_1_undo"};

bool isToolTipWanted(const HelperVO& helper) {
    const auto isDisplayed = [](std::string_view id) { return Context::tutorialsModel().isTutorialDisplayed(id); };
    return Context::userModel().maxCompletedLevel() < helper.minLevel ||
           std::ranges::none_of(TOOLTIP_HIDING_TUTORIALS, isDisplayed);
}

// Leaves the button's enabled state alone, because that is what marks a locked booster.
void setUsable(Button& button, bool isUsable) {
    button.alpha = isUsable ? 1 : DIMMED_ALPHA;
    button.touchable = isUsable;
}

void useOrOffer(const HelperVO& helper) {
    // The name is copied into the callback, so that the purchase panel can hold it without
    // depending on the helper passed in here.
    const Callback<bool()> use{&Context::helpersModel(),
                               [name = helper.name] { return Context::helpersModel().useHelper(name); }};
    // An empty stock leads to the purchase panel only for a booster with a price. One that costs
    // nothing goes straight to useHelper(), even at an amount of 0.
    if (helper.amount == 0 && helper.cost > 0)
        openPanel(OpenPanelEvent::CONFIRM_BUY_PANEL, ConfirmBuyData{helper.name, use});
    else
        use();
}

} // namespace

void HelpersBar::setUp() {
    Sprite::setUp();
    _row = add<Group>(Group::HORIZONTAL_LAYOUT);
    layOutRow();

    Context::dispatcher().on(ScreenEvent::RESIZE, this, &HelpersBar::layOutRow);
    Context::dispatcher().on(GameEvent::ACTIVE_BOOSTER, this, &HelpersBar::updateButtons);
    Context::dispatcher().on(GameEvent::GRAND_FINALE, this, &HelpersBar::onGrandFinale);
    // Undo depends on the board's save, which is polled here rather than learnt from an event.
    runtime().on(Event::ENTER_FRAME, this, &HelpersBar::updateUndoButton);
}

void HelpersBar::layOutRow() {
    _row->setHorizontalGap(LayoutManager::ask("HelpersBar.helpersGroup.gap").numberOr(0));
    // Without the texture the row keeps the standard width it had.
    if (const auto skin = ViewBuilder::texture("bars/helper"))
        _row->setStandardWidth(skin->width());
}

void HelpersBar::onDispose() {
    // The tooltip may hang on the screen instead of this bar, so it is released by hand.
    release(_toolTip);
    Sprite::onDispose();
}

void HelpersBar::updateHelpers() {
    _helpers.clear();
    _badges.clear();
    _row->disposeChildren();
    // Cleared here, or a bar used for another level would keep its boosters dimmed after the first
    // finale.
    _isFinale = false;

    const HelpersModel& model = Context::helpersModel();
    const std::string mode = Context::levelsModel().getMode(Context::userModel().currentLevel());
    for (const auto& helper : model.filterByMode(model.inGameHelpers(), mode))
        _helpers[helper->name] = _row->addChild(createButton(*helper));
}

Ref<Button> HelpersBar::createButton(const HelperVO& helper) {
    const auto button = Button::createButton(ViewBuilder::texture("bars/helper"),
                                             {this, [this, helperName = helper.name] { onHelper(helperName); }});
    // The touch handler reads the booster's name back from data.
    button->name = button->data = helper.name;
    button->rawTouch = {this, &HelpersBar::onHelperTouch};

    const auto icon = button->container()->add<Image>(ViewBuilder::texture("helpers/" + helper.name));
    icon->touchable = false;
    // Widens the picture by 10 and scales its height to match: a width of 50 gives a scale of 1.2
    // and a new width of 60. A missing texture is left out, as there is no width to divide by.
    if (icon->texture())
        icon->setScale(1 + ICON_GROWTH / icon->width());
    AlignUtil::centerMiddle(button->support(), icon, ICON_OFFSET);

    // In the first run no badge is made, so _badges stays empty and updateButtons() has only
    // buttons to refresh.
    if (!SetupMap::FIRST_RUN) {
        const auto badge = _badges[helper.name] = button->container()->add<StockBadge>("HelpersBar");
        badge->update(helper, isLocked(helper));
        // The picture stands above the badge, its count and its add sign.
        button->container()->setChildIndex(icon, button->container()->numChildren() - 1);
    }
    if (isLocked(helper)) {
        // A default effect takes the place of the button's own disabled look, and the loss of all
        // colour marks the locked booster instead.
        button->disabledEffect = ButtonEffect{};
        button->setEnabled(false);
        button->colorFilter = ColorMatrixFilter().adjustSaturation(-1);
    }
    return button;
}

bool HelpersBar::areBoostersUsable() const {
    const GameModel& game = Context::gameModel();
    const BoardUtils* utils = BoardUtils::instance();
    // Either sign is enough: the finale event is remembered in _isFinale, while the board's own
    // flag can only be read while there is a board.
    const bool isEnding = _isFinale || (utils && utils->board().gameIsEnding);
    return game.activeHelper().empty() && game.bubblesLeft() > 0 && !isEnding;
}

void HelpersBar::updateButtons() {
    for (const auto& [helperName, button] : _helpers)
        setUsable(*button, areBoostersUsable());
    for (const auto& [helperName, badge] : _badges) {
        const HelperVO& helper = helperNamed(helperName);
        badge->update(helper, isLocked(helper));
    }
}

void HelpersBar::updateUndoButton() {
    const auto undo = _helpers.find(HelpersModel::UNDO);
    // A locked undo button was disabled when it was made and is passed over. For the others this
    // check adds canUndo(), which updateButtons() does not look at.
    if (undo != _helpers.end() && undo->second->isEnabled())
        setUsable(*undo->second, canUndo() && areBoostersUsable());
}

void HelpersBar::onGrandFinale() {
    _isFinale = true;
    updateButtons();
}

void HelpersBar::onHelper(const std::string& helperName) {
    release(_toolTip);
    const GameModel& game = Context::gameModel();
    const InputSystem* input = InputSystem::instance();
    if (helperName == HelpersModel::UNDO && !canUndo())
        return;
    if (!input || input->disabled || game.bubblesLeft() == 0 || game.checkTaskDone())
        return;

    // While another booster is active the tap uses nothing, but it still closes the tutorial.
    if (game.activeHelper().empty())
        useOrOffer(helperNamed(helperName));
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL, {.closeImmidiately = true});
    release(_toolTip);
}

void HelpersBar::onHelperTouch(const TouchEvent& event, Button& button) {
    const Touch* touch = event.touchOn(&button);
    if (!touch || touch->phase == TouchPhase::Ended) {
        if (_toolTip)
            _toolTip->clear(); // Kept for the next touch.
    } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Hover) {
        // Placed in the bar's space, it then moves onto the screen, so that the bar's width never counts it.
        if (!_toolTip)
            _toolTip = make<HelperToolTip>();
        // On a later touch this fetches the tooltip back from the screen, so that the place worked
        // out below is again in the bar's space.
        addChild(_toolTip);
        // With the row at (100, 700), a button at x 50 and a tooltip of 200 by 120, x is 100 + 50
        // + 100 - 25 = 225 and y is 700 - 120 + 20 = 600.
        const Point place{_row->x + button.x + _toolTip->width() / 2 + TOOLTIP_SHIFT.x,
                          _row->y - _toolTip->height() + TOOLTIP_SHIFT.y};
        _toolTip->update(button.data, place);
        if (const Ref<Screen> screen = Context::screensManager().currentScreen())
            _toolTip->reparent(screen);
        _toolTip->visible = isToolTipWanted(helperNamed(button.data));
    }
}

} // namespace lumbrook
