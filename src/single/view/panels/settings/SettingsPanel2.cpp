/*
 * Runs a cog button that spreads a fan of settings buttons over a dimmed screen and folds them
 * back behind itself. The buttons are built at their open places, which are recorded before each
 * is parked, small, in the cog's middle. Opening pauses the game and lays down a dimmer that
 * closes the fan when pressed; folding fades the dimmer and then resumes the game. Separately,
 * screen, login and game events decide which buttons are visible, enabled or locked.
 */
#include "single/view/panels/settings/SettingsPanel2.h"

#include "core/events/ScreenEvent.h"
#include "core/events/SoundEvent.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/display/Quad.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/events/GameEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"
#include "single/view/bars/CurrentLevelBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr double PARKED_SCALE = 0.5;
constexpr double SWOLLEN_SCALE = 1.15;
// A button's whole move is TRAVEL plus SWELL, 12 frames either way.
constexpr Duration TRAVEL = frames(8);
constexpr Duration SWELL = frames(4);
constexpr Duration DIM = frames(5);
constexpr double DIMMER_ALPHA = 0.5;
constexpr double LOCKED_ALPHA = 0.5;
constexpr double VERSION_GAP = 30;
constexpr double VERSION_BESIDE_COG = 160;
constexpr double LEVEL_BAR_GAP = 10;
constexpr double LEVEL_BAR_SCALE = 1.5;
constexpr double FLAG_LIFT = 1;

Ref<Button> withToolTip(Ref<Button> button, std::string_view key) {
    // Asked for anew each time, since the language can change.
    const Callback<std::string()> text(button, [key] { return lang(key); });
    Context::popUpManager().assignToolTip(text, button,
                                          {.offset = SetupMap::TOOLTIP_OFFSETS_MOBILE, .allowClick = true});
    return button;
}

std::string flagTexture() {
    return "flags/" + Context::langManager().locale();
}

std::string versionText() {
    const std::string dataVersion = Context::config()["BIN_VER"].toText();
    return SetupMap::VERSION + (dataVersion.empty() ? "" : " (" + dataVersion + ")");
}

// The limit itself is already too far: with a setting of 20, a player who has completed 19 levels
// may log out and one with 20 may not. Without a Facebook connection the answer is no at any
// level.
bool mayLogOut() {
    return Context::isFBConnected() &&
           Context::userModel().maxCompletedLevel() < Context::config()["DISABLE_LOG_OUT_AFTER_LEVEL"].toInt();
}

} // namespace

Ref<SettingsPanel2> SettingsPanel2::addTo(Sprite& screen) {
    const auto control = screen.add<SettingsPanel2>();
    control->init();
    // The control's origin lies on the stage's bottom edge, so what stands above that edge has a
    // negative y.
    control->y = AlignUtil::STAGE_HEIGHT;
    return control;
}

void SettingsPanel2::createChildren() {
    // Taken once, since it decides which buttons are built; updateButtons() relies on it to know
    // which of them exist.
    _isInGame = Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN;
    subscribe();
    const ViewBuilder ui(this, "SettingsPanel2");
    createButtons(ui);
    createPrivacyButton(ui);
    // The button has already switched when this runs, so a selected cog means that the fan is to
    // open.
    const Action onToggle(this, [this] { settingsButton->isSelected() ? openFan() : foldFan(); });
    settingsButton = withToolTip(ui.toggle("support", "bars/settingsButton", "bars/settingsButtonOpen", onToggle),
                                 "tooltip_settings");
    settingsButton->name = "settingsButton";
    createVersionText(ui);

    // The fan's order, which is not the order of building.
    for (const Ref<Button>& button :
         {_localeButton, closeButton, _musicButton, _soundButton, _helpButton, _logOutButton})
        if (button)
            _buttons.push_back({button, button->position()});
    updateButtons();
    // Parking comes last: the open positions are recorded by now, and versionX() has read a
    // button's place in the open fan.
    for (const FanButton& each : _buttons) {
        each.button->setPosition(parkedPosition());
        each.button->setScale(PARKED_SCALE);
    }
}

// Builds the fan's buttons and also two that stand outside it, _exitButton and _backButton, which
// updateButtons() shows by screen. A button that does not suit the mode stays null and is left out
// of the fan.
void SettingsPanel2::createButtons(const ViewBuilder& ui) {
    const auto send = [this](EventType<SoundEvent> type) {
        return Action(this, [type] { Context::dispatcher().dispatch(type); });
    };
    // In a level the shorter fan's places win over the control's own.
    const auto inLevel = [this](Ref<Button> button, std::string_view element) {
        // The layout must be applied before fanButton() centres the pivot, because it gives the
        // place of the uncentred button.
        if (_isInGame)
            LayoutManager::apply(button, ViewBuilder(this, "SettingsPanel").key(element));
        return button;
    };
    _soundButton = fanButton(inLevel(ui.toggle("soundButton", "panels/soundOffButton", "panels/soundOnButton",
                                               send(SoundEvent::TOGGLE_SOUNDS)),
                                     "soundButton"),
                             "tooltip_sound");
    _musicButton = fanButton(inLevel(ui.toggle("musicButton", "panels/musicOffButton", "panels/musicOnButton",
                                               send(SoundEvent::TOGGLE_MUSIC)),
                                     "musicButton"),
                             "tooltip_music");
    // Outside a level closeButton is not made here, which is why lockExit() checks for null.
    if (_isInGame) {
        closeButton =
            inLevel(ui.button("closeButton", "panels/exitButton", {this, &SettingsPanel2::onExit}), "exitButton");
        closeButton->name = "leaveButton";
        fanButton(closeButton, "tooltip_exitGame");
    }
    if (ENABLE_HELP)
        _helpButton = fanButton(inLevel(ui.button("helpButton", "panels/helpButton", thenCloseFan([] {
                                                      SettingsPanel2::contactUs(Context::userModel().username(),
                                                                                Context::userModel().userId());
                                                  })),
                                        "helpButton"),
                                "tooltip_help");
    if (!_isInGame && ENABLE_LOCALES)
        createLocaleButton(ui);
    // Does the same as closeButton but is not part of the fan, so it is neither parked nor moved.
    _exitButton =
        withToolTip(ui.button("exitButton", "exitButton", {this, &SettingsPanel2::onExit}), "tooltip_exitGame");
    _backButton = withToolTip(
        ui.button("backButton", "panels/backButton", thenCloseFan([] { changeScreen(GameApp::START_SCREEN); })),
        "tooltip_back");
    if (!_isInGame) {
        const Action logOut = thenCloseFan([] { openAlert(OpenAlertEvent::LOGOUT_ALERT); });
        _logOutButton = fanButton(ui.button("logOutButton", "panels/logOutButton", logOut), "tooltip_logOut");
    }
}

void SettingsPanel2::createLocaleButton(const ViewBuilder& ui) {
    // The flag's texture is named after the locale, so one has to be set before the flag is made.
    if (!Context::langManager().isLocaleSet())
        Context::langManager().setLocale(UserModel::DEFAULT_LOCALE);
    // The language stands where a level has its close button.
    _localeButton =
        ui.button("closeButton", "panels/localeButton", thenCloseFan([] { openPanel(OpenPanelEvent::LOCALES_PANEL); }));
    _localeButton->name = "localeButton";
    // A square in the button's middle, a unit up.
    const Ref<Sprite>& face = _localeButton->container();
    const double side = ui.number("localeButton.flagSize");
    const Point middle{face->width() / 2, face->height() / 2};
    _localeFlag = face->add<Image>(ViewBuilder::texture(flagTexture()));
    // The flag lies over the button's face and must let the touches through to it.
    _localeFlag->touchable = false;
    _localeFlag->setSize(side, side);
    // On an 80 by 80 face a flag of side 40 goes to (20, 19): 40 - 20 across, and 40 - 20 - 1
    // down.
    _localeFlag->setPosition(middle - Point{side / 2, side / 2 + FLAG_LIFT});
    fanButton(_localeButton, "tooltip_locale");
}

// A fan button's position names its middle from now on, which is where the open fan has it.
Ref<Button> SettingsPanel2::fanButton(Ref<Button> button, std::string_view toolTipKey) {
    AlignUtil::pivotCenter(button);
    return withToolTip(std::move(button), toolTipKey);
}

void SettingsPanel2::createPrivacyButton(const ViewBuilder& ui) {
    const Action openPolicy(this, [] { Context::callsMap().gotoURL(Context::config()["PRIVACY_URL"].toText()); });
    // The caption is asked for in English whatever the current language is.
    _privacyPolicyButton = ui.button("privatePolicyButton", "panels/resumeButton", openPolicy,
                                     Context::langManager().getLangForced("button_privacyPolicy", "en"));
    AlignUtil::right(AlignUtil::stageRect(), _privacyPolicyButton);
    // Hidden until showFooter() shows it with the open fan.
    _privacyPolicyButton->visible = false;
}

// Needs the cog and the fan's buttons to be built already, as it takes its place from them.
void SettingsPanel2::createVersionText(const ViewBuilder& ui) {
    _tfVersion = ui.label("tfVersion", versionText());
    // The scale goes first, because the height used below to line the text's bottom up with the
    // cog's depends on it.
    _tfVersion->setScale(SetupMap::RATIO);
    _tfVersion->x = versionX();
    _tfVersion->y = settingsButton->bounds().bottom() - _tfVersion->height();
    _tfVersion->visible = false;
}

// Beside the fan's last button that could end it, the log-out's or the help's, or else beside the cog. The fan is not
// parked yet, so a button's position is its middle in the open fan.
double SettingsPanel2::versionX() const {
    // The log-out button is preferred, and it exists only outside a level. With its middle at x
    // 300 the text starts at 330.
    for (const Ref<Button>& last : {_logOutButton, _helpButton})
        if (last)
            return last->x + VERSION_GAP;
    return settingsButton->x + VERSION_BESIDE_COG;
}

void SettingsPanel2::subscribe() {
    EventDispatcher& dispatcher = Context::dispatcher();
    dispatcher.on(ScreenEvent::CHANGE_SCREEN, this, &SettingsPanel2::updateButtons);
    dispatcher.on(UserEvent::USER_LOGIN, this, &SettingsPanel2::updateButtons);
    dispatcher.on(UserEvent::USER_LOGOUT, this, &SettingsPanel2::updateButtons);
    dispatcher.on(UserEvent::LOCALE_CHANGE, this, &SettingsPanel2::onLocaleChange);
    // Starting a level is what lifts the lock; updateButtons() can set it but never takes it off.
    dispatcher.on(GameEvent::GAME_STARTED, this, [this] { lockExit(false); });
    dispatcher.on(GameEvent::GRAND_FINALE, this, [this] { lockExit(); });
}

void SettingsPanel2::updateButtons() {
    const std::string& screen = Context::screensManager().currentScreenName();
    _exitButton->visible = screen == GameApp::GAME_SCREEN;
    _backButton->visible = screen == GameApp::MAP_SCREEN;
    // The log-out button is built only outside a level, so in one it must not be touched here.
    if (!_isInGame) {
        _logOutButton->setEnabled(mayLogOut());
        if (_localeButton)
            _localeButton->setEnabled(screen != GameApp::GAME_SCREEN);
    }
    // The toggles are set again from the real state, which may have been changed elsewhere since
    // they were built.
    _musicButton->setSelected(Context::soundsMap().musicActive());
    _soundButton->setSelected(Context::soundsMap().soundsActive());

    BoardUtils* utils = BoardUtils::instance();
    // Leaving is locked without a board, while the board is ending, and while no game is being
    // played.
    if (!utils || utils->board().gameIsEnding || !Context::gameModel().playing)
        lockExit();
}

// The request to unlock is overruled until a level has been completed: with maxCompletedLevel() at
// 0, lockExit(false) still locks. Both exits, the one in the fan and the one outside it, are kept
// in the same state.
void SettingsPanel2::lockExit(bool lock) {
    const bool isLocked = lock || Context::userModel().maxCompletedLevel() < 1;
    for (const Ref<Button>& button : {_exitButton, closeButton}) {
        if (!button)
            continue;
        button->touchable = !isLocked;
        button->setEnabled(!isLocked);
        button->alpha = isLocked ? LOCKED_ALPHA : 1;
    }
}

// The bar is built on the first call, and later calls only refresh its number. It needs the
// privacy button, above which it is placed.
void SettingsPanel2::addCurrentLevelBar() {
    if (!_currentLevelBar) {
        _currentLevelBar = add<CurrentLevelBar>();
        _currentLevelBar->name = "currentLevelBar";
        _currentLevelBar->setScale(LEVEL_BAR_SCALE);
        LayoutManager::apply(_currentLevelBar, "GameScreen.currentLevelBar");
        // Overrides the height from the layout: a privacy button at y -20 and 40 high puts the bar
        // at -20 - 40 - 10 = -70.
        _currentLevelBar->y = _privacyPolicyButton->y - _privacyPolicyButton->height() - LEVEL_BAR_GAP;
        AlignUtil::right(AlignUtil::stageRect(), _currentLevelBar);
        _currentLevelBar->visible = false;
    }
    _currentLevelBar->updateText(Context::userModel().currentLevel());
}

// Reached through the cog's toggle, which is selected by then; closeFan() later relies on that
// state.
void SettingsPanel2::openFan() {
    Context::gameModel().pauseGame();
    showFooter(true);

    // A fan reopened while folding still has its last dimmer, which gives way to the new one.
    release(_disabler);
    // Child 0 lies behind the buttons, so they stay bright and can be pressed while the rest of
    // the control's screen area is covered.
    _disabler = addChildAt(make<Quad>(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT, 0), 0);
    // Shifted up by a whole stage height, since the control's origin is at the bottom.
    _disabler->y = -AlignUtil::STAGE_HEIGHT;
    _disabler->alpha = 0;
    DisplayUtil::addTouchAction(_disabler, {.onPress = {this, [this] { closeFan(); }}}, false);
    // The fade waits 5 frames and lasts 5, so the screen is half dark at frame 10.
    tween(_disabler, DIM).alpha(DIMMER_ALPHA).delay(DIM);

    Duration delay = DIM;
    for (const auto& [button, openPosition] : _buttons) {
        // A button caught on its way back drops that move and sets out from where it is now.
        killTweensOf(button);
        timeline(button)
            .append(tween(button, TRAVEL).position(openPosition).scale(SWOLLEN_SCALE), delay)
            .append(tween(button, SWELL).scale(1));
        // Each button starts a frame after the one before: the first at frame 5, the second at
        // frame 6, and the first is at rest at frame 17.
        delay = delay + frames(1);
    }
}

void SettingsPanel2::closeFan() {
    // Several paths ask for closing without knowing the state. The check keeps foldFan() from
    // running on a closed fan, which has no dimmer to fade.
    if (!settingsButton->isSelected())
        return;
    settingsButton->setSelected(false);
    foldFan();
}

// Expects an open fan, as it works on the dimmer that openFan() made. The moves mirror the
// opening: each button swells first, then shrinks into the cog.
void SettingsPanel2::foldFan() {
    showFooter(false);
    Duration delay;
    for (const FanButton& each : _buttons) {
        killTweensOf(each.button);
        timeline(each.button)
            .append(tween(each.button, SWELL).scale(SWOLLEN_SCALE), delay)
            .append(tween(each.button, TRAVEL).position(parkedPosition()).scale(PARKED_SCALE));
        delay = delay + frames(1);
    }

    // The fading dimmer stays on the screen for a while yet and must no longer react to presses.
    DisplayUtil::clearTouchActions(_disabler);
    // Stops the opening fade, which may still be waiting or under way if the fan is closed at
    // once.
    killTweensOf(_disabler);
    // The game resumes when the dimmer is gone, after 5 frames, while the buttons are still
    // travelling.
    tween(_disabler, DIM).alpha(0).onComplete({this, [this] {
                                                   release(_disabler);
                                                   Context::gameModel().resumeGame();
                                               }});
}

// What shows only while the fan is open.
void SettingsPanel2::showFooter(bool shown) {
    _tfVersion->visible = shown;
    _privacyPolicyButton->visible = shown;
    // The bar exists only on screens that asked for it with addCurrentLevelBar().
    if (_currentLevelBar)
        _currentLevelBar->visible = shown;
}

void SettingsPanel2::onDispose() {
    // Tweens are stopped while the references are still held, so that none goes on moving a
    // disposed button or calls back into this control.
    for (const FanButton& each : _buttons)
        killTweensOf(each.button);
    if (_disabler)
        killTweensOf(_disabler);
    release(_disabler);
    Panel::onDispose();
    _buttons.clear();
    settingsButton = closeButton = nullptr;
    _musicButton = _soundButton = _helpButton = _localeButton = _logOutButton = nullptr;
    _exitButton = _backButton = _privacyPolicyButton = nullptr;
    _localeFlag = nullptr;
    _tfVersion = nullptr;
    _currentLevelBar = nullptr;
}

void SettingsPanel2::contactUs(std::string_view userName, std::string_view userId) {
    Context::callsMap().contactUs(userName, userId);
}

// The cog's middle, cut to whole units: a cog at x 10 and 85 wide gives 10 + 42 = 52. It fits the
// fan's buttons because fanButton() has put their pivots in their middles.
Point SettingsPanel2::parkedPosition() const {
    return {settingsButton->x + std::trunc(settingsButton->width() / 2),
            settingsButton->y + std::trunc(settingsButton->height() / 2)};
}

// The fan closes after the work, and a fan that is already closed stays as it is.
Action SettingsPanel2::thenCloseFan(void (*work)()) {
    return {this, [this, work] {
                work();
                closeFan();
            }};
}

void SettingsPanel2::onExit() {
    Context::gameModel().pauseGame();
    openAlert(OpenAlertEvent::EXIT_GAME_ALERT);
    closeFan();
}

void SettingsPanel2::onLocaleChange() {
    // A control built in a level has no flag, yet it hears of the language change too.
    if (_localeFlag)
        _localeFlag->setTexture(ViewBuilder::texture(flagTexture()));
    closeFan();
}

} // namespace lumbrook
