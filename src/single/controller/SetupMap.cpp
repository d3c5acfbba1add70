/*
 * Fills the static tunables of the managers, widgets, models and screens, and holds a few
 * decisions that depend on the session or the device. basicSetup stores the settings and derives
 * the service and content paths from them. gameSetup and genericSetup then write into the other
 * classes' statics and reach managers through Context, so those managers have to exist by then.
 * genericSetup also routes failed service calls to onCallRetryError, which turns them into an
 * alert.
 */
#include "single/controller/SetupMap.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/ui/CustomCursor.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/ToolTip.h"
#include "core/ui/TouchSheet.h"
#include "core/ui/TweenedTextField.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/TrackingService.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/LivesModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/view/alerts/system/ServerErrorAlert.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/panels/settings/SettingsPanel.h"
#include "single/view/panels/settings/SettingsPanel2.h"
#include "single/view/screens/GameScreen.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

// Compared with the highest completed level: at 4 a first session still uses the first-run atlas,
// at 5 it no longer does.
constexpr int FIRST_RUN_LEVELS = 5;
constexpr double NOTCHED_SCREEN_RATIO = 0.5;
constexpr int NOTCH_HEIGHT = 50;
constexpr double MAP_CULLING_MARGIN = 100; // Map levels stay shown this far beyond the stage.

constexpr int DEBUG_BUILD_NUMBERS = 1'000'000; // The largest build number that a "debug" build draws.

// The pop-up and panel classes get references to the managers that Context owns, so this cannot
// run before Context has created them.
void setUpScreensAndPopUps() {
    ScreensManager::LOADING_POLICY = ScreensManager::LOAD_AND_UNLOAD;
    ScreensManager::DISPLAY_MODE = ScreensManager::DISPLAY_LIST_MODE;
    PopUpManager::BACKGROUND_SCREEN_COLOR = 0;
    PopUpManager::BACKGROUND_SCREEN_ALPHA = 0.7;
    PopUpManager::SOUNDS_MANAGER = ref(&Context::soundsManager());
    Panel::PANEL_FADE_TIME = 0.1;
    PopUpManager::PANEL_OPEN_SOUND = "openPanel";
    PopUpManager::PANEL_CLOSE_SOUND = "closePanel";
    Panel::ASSETS_MANAGER = ref(&Context::assetsManager());
    Panel::LANG_MANAGER = ref(&Context::langManager());
}

// Tooltips and the custom cursor share the top layer, so the layers manager must already be able
// to hand it out.
void setUpWidgets() {
    const Ref<Sprite> topLayer = Context::layersManager().getLayer(LayersManager::TOP_LAYER);
    Button::DEFAULT_SOUNDS_MANAGER = ref(&Context::soundsManager());
    Button::DEFAULT_STYLE.bold = false;
    LinearProgress::TWEEN_DURATION = seconds(0.7);
    ToolTip::DEFAULT_PARENT = topLayer;
    ToolTip::DEFAULT_PADDING = 10;
    CustomCursor::CURSORS_LAYER = topLayer;
    AlignUtil::ROUND_COORDINATES = true;
    TouchSheet::ROUND_COORDINATES = true;
    TouchSheet::THROW_INERTIA_DELAY = seconds(0.7);
    TouchSheet::MIN_DRAG_DISTANCE = 50;
    TouchSheet::MIN_THROW_DISTANCE = 2;
    TweenedTextField::FIXED_TWEEN_DURATION = seconds(0.7);
}

} // namespace

void SetupMap::basicSetup(const Settings& settings, std::string apiChoice) {
    SETTINGS = settings;
    // `apiChoice` is moved from here, so the tests further down have to read API_CHOICE instead.
    API_CHOICE = std::move(apiChoice);
    // A "debug" build draws its last number: when random() gives 0.5, 0.5 * 1000001 is cut to
    // 500000 and the version is "v4.0.500000". The added 1 lets the largest number come up too.
    VERSION = API_CHOICE == "debug"
                  ? "v4.0." + std::to_string(static_cast<int>(runtime().random() * (DEBUG_BUILD_NUMBERS + 1)))
                  : "v15.0.57";

    ServiceCaller::API_PATH = settings.apiPath;
    ServiceCaller::KEY = settings.signingKey;
    // The three USE flags are fixed here and do not depend on whether a key was given in the
    // settings.
    ServiceCaller::USE_SIGNATURE = false;
    ServiceCaller::USE_MESSAGE_ID = false;
    ServiceCaller::USE_CIPHER = false;
    CallsMap::USE_ENDPOINT_ALIASES = false;
    ServiceCaller::CIPHER_KEY = settings.cipherKey;

    // A "local" run reads its remote content from the same relative root as the bundled assets;
    // the other choices use the content path from the settings.
    REMOTE_BASE_PATH = API_CHOICE == "local" ? "." : settings.contentPath;
    AssetsManager::BASE_PATH = ".";
    STAGE_HEIGHT_MOBILE_LANDSCAPE = 1280;
    CONTACT_US_MAIL = settings.supportMail;

    DEBUG = true;
    SHOW_FPS = false;
    OPTIMIZE_LOADING_TIME = true;
    AUTO_WIN_EVERY_LEVEL = false;
    SEND_STATS = true;
    HAS_MERGED = false;
}

void SetupMap::gameSetup() {
    MapScreen::ENABLE_COINS = true;
    MapScreen::ENABLE_CASH = false;
    MapScreen::ENABLE_EXPERIENCE = false;
    MapScreen::ENABLE_TOTAL_SCORE = false;
    MapScreen::ENABLE_PROFILE = false;
    MapScreen::ENABLE_GIFTS = true;
    MapScreen::ENABLE_STORY = true;
    MapScreen::ENABLE_DAILY_BONUS = true;
    MapScreen::ENABLE_MORE_GAMES = true;
    MapScreen::ENABLE_PERMANENT_HELPERS = false;
    MapScreen::ENABLE_CAMP = true;
    MapScreen::ENABLE_SCROLL_BUTTONS = false;
    Map3::ENABLE_ANIMATIONS = true;
    // Worked out once from the stage height of the moment, so that height has to be final before
    // this runs. With a height of 1280 the bounds are 1380 and -100.
    MapLevel3::BOUNDS = {AlignUtil::STAGE_HEIGHT + MAP_CULLING_MARGIN, -MAP_CULLING_MARGIN};
    ProductsModel::DEAL_ENABLED = false;
    // Copies the flag set on the line above; in the other order the map would take whatever value
    // DEAL_ENABLED had before.
    MapScreen::ENABLE_SPECIAL_SALE = ProductsModel::DEAL_ENABLED;
    GameScreen::ENABLE_COINS = false;
    GameScreen::ENABLE_CASH = false;
    GameScreen::ENABLE_EXPERIENCE = false;
    GameScreen::ENABLE_TOTAL_SCORE = false;
    GameScreen::ENABLE_TARGET = false;
    GameScreen::ENABLE_CURRENT_LEVEL = true;
    DealsModel::PROGRESSIVE_SALE_ENABLED = true;
    UserModel::LOCKS_CURRENCY = UserModel::COINS_CURRENCY;
    UserModel::STARS_CURRECY = UserModel::COINS_CURRENCY;
    UserModel::ACTIVE_TIME_CURRENCY = UserModel::COINS_CURRENCY;
    UserModel::RATE_GAME_CURRENCY = UserModel::COINS_CURRENCY;
    LivesModel::ENABLE_LOCAL_NOTIFICATIONS = true;
    SettingsPanel::ENABLE_LOCALES = true;
    SettingsPanel2::ENABLE_HELP = true;
    SettingsPanel2::ENABLE_LOCALES = true;
    SettingsPanel2::ENABLE_FULL_SCREEN = false;
    // Both conditions are needed: a narrow screen on another platform, or a ratio of exactly 0.5,
    // leaves TOP_OFFSET as it was.
    if (DisplayUtil::getPlatform() == "iOS" && AlignUtil::screenRatio() < NOTCHED_SCREEN_RATIO)
        TOP_OFFSET = NOTCH_HEIGHT;
}

void SetupMap::genericSetup() {
    StorageManager::UNIDENTIFIED_ACCOUNT = "unidentified";
    ServiceCaller::BATCH_ENDPOINT = "processCalls";
    ServiceCaller::ROUTER_FILE = "";
    ServiceCaller::MAX_RETRIES = 3;
    ServiceCaller::RETRY_TIMEOUT = 2000;
    // The lambda passes on only the retry action, so `holdTillSuccess` takes its default, true,
    // for alerts raised by the service caller.
    ServiceCaller::showCallbackError = {&Context::dispatcher(), [](const Action& retry) { onCallRetryError(retry); }};
    setUpScreensAndPopUps();
    setUpWidgets();
    TutorialsModel::TUTORIALS_ENABLED = true;
    CrossPromotionModel::ENABLE_CROSS_PROMOTION = true;
}

void SetupMap::authoriseIDFA(Action callback, Action onFailCallback) {
    const Ref<TrackingService> tracking = services().tracking;
    if (!tracking)
        return;
    // It captures nothing and writes only to statics, so it can run after authoriseIDFA has
    // returned.
    const auto keepIdentifier = [](const AdvertisingIdentifier& identifier) {
        IDFA_ADID = identifier.id;
        IDFA_LIMIT_AD_TRACKING_ENABLED = identifier.isLimitAdTracking;
    };
    // The closure keeps a plain pointer to the service and so adds no reference of its own. The
    // status is stored before either action runs, so both can read IDFA_STATUS.
    tracking->requestAuthorisation({tracking, [=, service = tracking.get()](const std::string& status) {
                                        IDFA_STATUS = status;
                                        if (status != TrackingService::AUTHORISED)
                                            return onFailCallback();
                                        // The identifier comes through its own callback, and
                                        // nothing here holds `callback` back until keepIdentifier
                                        // has run.
                                        service->requestIdentifier({service, keepIdentifier});
                                        callback();
                                    }});
}

void SetupMap::onCallRetryError(Action callback, bool holdTillSuccess) {
    if (API_CHOICE == "local")
        return;
    // Members of a braced initialiser are evaluated in order, so `callback` is tested for the type
    // before it is moved into the alert. Without a callback there is nothing to retry, and the
    // error is a fatal one.
    ServerErrorAlert::openOnce({.type = callback ? ServerErrorAlert::SIMPLE_ERROR : ServerErrorAlert::FATAL_ERROR,
                                .error = "alert_serverError_service",
                                .callback = std::move(callback),
                                .holdTillSuccess = holdTillSuccess});
}

bool SetupMap::useFirstRunAtlas() {
    // The user model is consulted only in a first session. The answer can change while the session
    // runs, as soon as the fifth level is completed.
    return FIRST_SESSION && Context::userModel().maxCompletedLevel() < FIRST_RUN_LEVELS;
}

} // namespace lumbrook
