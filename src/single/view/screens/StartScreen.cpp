/*
 * Runs the opening screen in two stages: a picture with a loading bar first, then the sign-in
 * buttons, which take the bar's place when showButtons runs. On the first showing the buttons wait
 * for that call; on later showings show makes it itself. The guest button and a completed Apple
 * sign-in both lead to onPlay, which opens the language panel on a first run and otherwise goes on
 * through moveToMap. The view is built lazily and dropped by hide, so the other methods test the
 * pointers to learn which stage the screen is in.
 */
#include "single/view/screens/StartScreen.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "single/ads/AdManager.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/controller/applesign/AppleSignInManager.h"
#include "single/events/AppleSignInManagerEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"
#include "single/view/alerts/system/UpdateAppAlert.h"
#include "single/view/panels/settings/LocalesPanel.h"
#include "single/view/panels/settings/SettingsPanel2.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

// The loading view is built before the layout table has arrived, so its numbers are here.
constexpr Point METER_OFFSET{0, 2};
// Kept between the bar and the bottom edge; layOut negates it because y grows downwards.
constexpr double BAR_BOTTOM_MARGIN = 100;
// Measured from the bar's top right corner.
constexpr Point PRELOADER_OFFSET{20, 10};
constexpr double PRELOADER_SCALE = 2;
const TextStyle PERCENT_STYLE{.font = StartScreen::LOADING_FONT,
                              .size = 35,
                              .color = 0xFFFFFF,
                              .width = 200,
                              .height = 46,
                              .glowColor = 0x00638A,
                              .glowAlpha = 1,
                              .glowBlur = 6,
                              .glowStrength = 8};

// The social button's label and logo keep these places whatever its layout entry says of them.
constexpr int SOCIAL_LABEL_X = 90;
constexpr int SOCIAL_LABEL_Y = 40;
constexpr int SOCIAL_LABEL_WIDTH = 377;
constexpr int SOCIAL_LABEL_HEIGHT = 116;
constexpr double SOCIAL_LABEL_SIZE = 50;
constexpr Point SOCIAL_LOGO_POSITION{25, 55};
constexpr Point SOCIAL_LOGO_SIZE{95, 95};
/// Shown on the social button in a language that lacks its own words for it.
constexpr const char* SOCIAL_LABEL_FALLBACK = "Connect with Facebook";
/// Under the picture of the Apple button, which covers it whole.
constexpr Color APPLE_SKIN_COLOR = 0xFF0000;

/// The layout places the social button on a stage of this height.
constexpr double LAYOUT_HEIGHT = 1024;
// Raises the whole column above the place the layout gives its first button.
constexpr double BUTTONS_LIFT = 100;
constexpr double BUTTON_GAP = 30;
constexpr Duration UPDATE_CHECK_DELAY = frames(60);

// An empty version never counts as newer, so one that was not set raises no alert, and neither
// does one equal to the running version.
bool isNewerThanThis(const std::string& version) {
    return !version.empty() && StringUtil::getVersionNumber(version) > StringUtil::getVersionNumber(SetupMap::VERSION);
}

// Opens one alert at most, the most pressing first: with both versions newer than the running one,
// only the forced update shows. The notice is taken out of SetupMap only when neither update
// applies, so it is shown once and otherwise stays there for a later check.
void checkForUpdate() {
    UpdateAppAlert::Data data;
    if (isNewerThanThis(SetupMap::MIN_REQUIRED_VERSION))
        data.type = UpdateAppAlert::FORCED_UPDATE_TYPE;
    else if (isNewerThanThis(SetupMap::RECOMMENDED_VERSION))
        data.type = UpdateAppAlert::RECOMMENDED_UPDATE_TYPE;
    else if (const Value notice = std::exchange(SetupMap::NOTIFICATION, {}))
        data = {UpdateAppAlert::NOTIFICATION_TYPE, fromValue<UpdateAppAlert::Notification>(notice)};
    else
        return;
    openAlert(OpenAlertEvent::UPDATE_APP_ALERT, data);
}

// Books the coins and cash a new player starts with as awards, so both must be recorded before the
// events are sent.
void reportStartingBalances() {
    StatsController& stats = Context::statsController();
    stats.awardStat(UserModel::COINS_CURRENCY, Context::userModel().coins(), "new_user", false);
    stats.awardStat(UserModel::CASH_CURRENCY, Context::userModel().cash(), "new_user", false);
    stats.sendStatsEvents();
}

} // namespace

void StartScreen::show(const InitObj& startObj) {
    Screen::show(startObj);
    if (!created)
        createView();
    // The flag is true for this object's first show only, as hide leaves it alone. That time the
    // bar stays up until showButtons is called from elsewhere.
    if (!std::exchange(_justLaunched, false))
        showButtons();
}

void StartScreen::createView() {
    created = true;
    createBackground();

    EventDispatcher& dispatcher = Context::dispatcher();
    // All listeners are registered under this screen, which lets hide remove them with one call
    // for the dispatcher.
    dispatcher.on(UserEvent::USER_LOGOUT, this, &StartScreen::showButtons);
    dispatcher.on(ScreenEvent::RESIZE, this, &StartScreen::layOut);
    dispatcher.on(UserEvent::LOCALE_CHANGE, this, &StartScreen::relabelButtons);
    dispatcher.on(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_SUCCESS, this, &StartScreen::onAppleSignedIn);
    // Undoes the disabling in onApple, so that the player can try again or choose another way in.
    dispatcher.on(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_FAIL, this, [this] { enableButtons(true); });

    createProgress();
    // The first layout is asked for directly, since the resize event reports later changes only.
    layOut();
}

// The pointers are cleared along with the children because null is what tells createButtons,
// layOut and updateProgress that there is nothing to use. The stage is unsubscribed as well:
// onAppleSignedIn may still be waiting there for the application to become active.
void StartScreen::hide() {
    Screen::hide();
    created = false;
    Context::dispatcher().off(this);
    Context::stage().off(this);
    disposeChildren();
    _progress = nullptr;
    _preloader = nullptr;
    _progressBar = nullptr;
    _txtPercent = nullptr;
    _startButton = _facebookButton = _appleButton = nullptr;
}

std::vector<std::string> StartScreen::getRequiredAssets(const InitObj&) {
    return AssetsMap::join({AssetsMap::getStartAssets(), AssetsMap::getLoadingAssets()});
}

// Narrower than the list above: the loading assets are required here but not given up with this
// screen.
std::vector<std::string> StartScreen::getAssetsToUnload() {
    return AssetsMap::getStartAssets();
}

void StartScreen::createBackground() {
    const auto background = add<Image>(ViewBuilder::texture("startBackground"));
    AlignUtil::fit(AlignUtil::stageRect(), background, false, 1, true);
    AlignUtil::centerTop(AlignUtil::stageRect(), background);
}

void StartScreen::createProgress() {
    _progress = add<Sprite>();
    _progressBar = _progress->add<LinearProgress>(ViewBuilder::texture("loadingBar"),
                                                  ViewBuilder::texture("loadingMeter"), METER_OFFSET, true);
    _txtPercent = _progress->addChild(DisplayUtil::createTextFieldFromStyle(PERCENT_STYLE, "0%"));
    // The clip may be missing; the bar then works alone, and layOut allows for the null pointer.
    if ((_preloader = Context::assetsManager().createAnimationClip("preloading"))) {
        _preloader->setScale(PRELOADER_SCALE);
        AssetsManager::addAnimationClip(_preloader, _progress, {}, {}, {.loop = true});
    }
}

// Does nothing before the view is built or after hide, so progress may be reported at any time.
// The text is worked out against the bar's own maximum: with a maximum of 1, a ratio of 0.42 reads
// 42%.
void StartScreen::updateProgress(double ratio) {
    if (!_progress)
        return;
    _progressBar->setValue(ratio);
    _txtPercent->setText(fmt::format("{}%", roundToInt(100 * ratio / _progressBar->maxValue())));
}

// Also handles a logout, so it can run more than once in a visit. The buttons are created the
// first time only; each run refreshes their labels, switches and visibility.
void StartScreen::showButtons() {
    if (!created)
        return;
    release(_preloader);
    if (!_startButton)
        createButtons();
    labelButtons(lang("facebookConnect"));
    // Must come before the visibility is set below, which depends on the flags it reads.
    readLoginSwitches();
    // Hidden rather than disposed: layOut and updateProgress go on using both.
    _progressBar->visible = _txtPercent->visible = false;
    _startButton->visible = _showStartButton;
    _facebookButton->visible = _showFacebookButton && !Context::isFBConnected();
    if (_appleButton)
        _appleButton->visible = _showAppleButton;
    layOut();
}

void StartScreen::createButtons() {
    const ViewBuilder ui(this, "StartScreen");
    _startButton =
        ui.button("startGameButton", "startGameButton", {this, &StartScreen::onPlay}, lang("button_missOut"));
    _facebookButton =
        ui.button("facebookButton", "fbStartupButton", {&Context::callsMap(), [] { Context::callsMap().loginUser(); }},
                  lang("facebookConnect"));
    // The layout's style supplies what is not overwritten here; the place, box and size of the
    // text are fixed.
    TextStyle socialLabel = ui.style("facebookButton.label");
    socialLabel.x = SOCIAL_LABEL_X;
    socialLabel.y = SOCIAL_LABEL_Y;
    socialLabel.width = SOCIAL_LABEL_WIDTH;
    socialLabel.height = SOCIAL_LABEL_HEIGHT;
    socialLabel.size = SOCIAL_LABEL_SIZE;
    _facebookButton->setLabelStyle(socialLabel);
    AssetsMap::addFBLogo(_facebookButton->container(), SOCIAL_LOGO_SIZE, SOCIAL_LOGO_POSITION);

    // Elsewhere _appleButton stays null, which is why each use of it is tested.
    if (DisplayUtil::getPlatform() == DisplayUtil::IOS_SYSTEM && services().appleSignIn) {
        const Point size = ui.rectangle("appleButton").size();
        // A plain texture of the layout entry's size gives the button its extent; the picture
        // added next is drawn to the same size.
        _appleButton =
            Button::createButton(Texture::fromColor(size.x, size.y, APPLE_SKIN_COLOR), {this, &StartScreen::onApple});
        AssetsMap::addAppleButton(_appleButton->container(), size, {});
        _appleButton->setLabelStyle(ui.style("appleButton.label"));
        ui.place("appleButton", _appleButton);
    }
    SettingsPanel2::addTo(*this);
}

// Keeps the flags as they are on other platforms and for a login that has no entry, so by default
// the guest and Facebook buttons show and the Apple one does not. An entry for guest_login that
// holds false for the running platform hides the start button.
void StartScreen::readLoginSwitches() {
    const std::string platform = DisplayUtil::getPlatform();
    if (platform != DisplayUtil::IOS_SYSTEM && platform != DisplayUtil::ANDROID_SYSTEM)
        return;
    const auto read = [&platform](const char* login, bool& isShown) {
        if (const Value& entry = CallsMap::THIRD_PARTY_LOGIN[login])
            isShown = ObjectUtil::toBoolean(entry[platform]);
    };
    read("apple_login", _showAppleButton);
    read("facebook_login", _showFacebookButton);
    read("guest_login", _showStartButton);
}

// A language change may arrive while the bar is still up; there is nothing to relabel then, and
// showButtons will read the new language later.
void StartScreen::labelButtons(const std::string& socialLabel) {
    if (!_startButton)
        return;
    _startButton->setLabel(lang("button_missOut"));
    _facebookButton->setLabel(socialLabel);
    // The picture on the Apple button has no words of its own.
    if (_appleButton)
        _appleButton->setLabel(lang("button_signIn"));
}

void StartScreen::relabelButtons() {
    const bool hasSocialText = Context::langManager().hasKey("facebookConnect");
    labelButtons(hasSocialText ? lang("facebookConnect") : SOCIAL_LABEL_FALLBACK);
}

// Places the bar and the buttons independently, as either may exist without needing the other.
// Everything is worked out afresh from the stage, so it can be repeated on each resize.
void StartScreen::layOut() {
    if (_progressBar) {
        AlignUtil::centerBottom(AlignUtil::stageRect(), _progressBar, {0, -BAR_BOTTOM_MARGIN});
        AlignUtil::centerMiddle(_progressBar, _txtPercent);
        // Read after the bar has been centred, or the clip would be placed by the bar's old
        // position.
        const Rectangle bar = _progressBar->bounds();
        if (_preloader)
            _preloader->setPosition(Point{bar.right(), bar.top()} + PRELOADER_OFFSET);
    }
    if (!_startButton)
        return;
    // Keeps the column's distance from the bottom edge whatever the stage's height. On a stage
    // 1136 high, an entry of 700 gives 1136 - 1024 + 700 - 100 = 712; a first button 120 high then
    // puts the second at 862.
    double top = AlignUtil::STAGE_HEIGHT - LAYOUT_HEIGHT +
                 LayoutManager::ask("StartScreen.facebookButton.y").toNumber() - BUTTONS_LIFT;
    // From top to bottom. A button that is merely hidden still takes up its slot; only one that
    // was never created is skipped.
    for (const Ref<Button>& button : {_facebookButton, _startButton, _appleButton}) {
        if (!button)
            continue;
        AlignUtil::center(AlignUtil::stageRect(), button);
        // Set after the centring, so that the column's own height wins.
        button->y = top;
        top += button->height() + BUTTON_GAP;
    }
}

void StartScreen::enableButtons(bool isEnabled) {
    for (const Ref<Button>& button : {_facebookButton, _startButton, _appleButton}) {
        if (button)
            button->setEnabled(isEnabled);
    }
}

void StartScreen::onPlay() {
    FunnelController::funnel(FunnelController::FUNNEL_CONTINUE_GUEST);
    // A first run does not leave the screen here: the language panel opens over it and is told
    // where it was opened from.
    if (SetupMap::FIRST_RUN) {
        SetupMap::START_AS_GUEST = true;
        openPanel(OpenPanelEvent::LOCALES_PANEL, LocalesPanel::Data{.fromStartScreen = true});
    } else {
        moveToMap();
    }
}

// The buttons go dead before the request starts, so a second tap cannot start another; the success
// and failure handlers revive them.
void StartScreen::onApple() {
    enableButtons(false);
    AppleSignInManager::instance().loginUserApple();
}

// The system's dialog may have sent the application to the background.
void StartScreen::onAppleSignedIn() {
    Stage& stage = Context::stage();
    // While the application is inactive the method only books itself for the next activation, and
    // then passes this test.
    if (!stage.isActive()) {
        stage.on(Stage::ACTIVATE, this, &StartScreen::onAppleSignedIn);
        return;
    }
    // Without this each later activation would run onPlay again.
    stage.off(Stage::ACTIVATE, this);
    // The screen may stay up behind the language panel; its buttons must not stay dead there.
    enableButtons(true);
    onPlay();
}

// A first run skips the map for level 1 and reports the starting balances; only the other route
// starts the ads, before the map is asked for.
void StartScreen::moveToMap() {
    if (SetupMap::FIRST_RUN) {
        changeScreen(GameApp::GAME_SCREEN, GameStartData{.level = 1});
        reportStartingBalances();
    } else {
        Context::adManager().init();
        changeScreen(GameApp::MAP_SCREEN);
    }
    // Bound to the dispatcher and not to this screen, which is being left. It runs 60 frames later
    // on either route.
    delayedCall(UPDATE_CHECK_DELAY, {&Context::dispatcher(), &checkForUpdate});
}

} // namespace lumbrook
