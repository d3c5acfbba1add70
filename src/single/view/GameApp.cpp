/*
 * Runs the application's root from its arrival on the stage to its disposal. Arrival builds the
 * Context, then the loading indicator and the listeners; the screens are made later, by a separate
 * call that needs the Context. The back key is turned into a touch on a button that a finger could
 * reach, so it takes the same path as a real press. Disposal undoes this with the views before the
 * models.
 */
#include "single/view/GameApp.h"

#include "core/events/AssetEvent.h"
#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Button.h"
#include "core/utils/AlignUtil.h"
#include "platform/audio/Audio.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/LoadController.h"
#include "single/controller/SetupMap.h"
#include "single/view/components/LoadingIndicator.h"
#include "single/view/components/StatsOverlay.h"
#include "single/view/screens/CampScreen.h"
#include "single/view/screens/GameScreen.h"
#include "single/view/screens/MapScreen.h"
#include "single/view/screens/StartScreen.h"
#include "single/view/screens/StoryScreen.h"
#include "single/view/screens/TreasureClimbScreen.h"
#include "single/view/screens/TreasureHuntScreen.h"

namespace lumbrook {

namespace {

/// The buttons that lead back or out, in the order in which the back key tries them.
constexpr std::array BACK_BUTTONS{"closeButton", "cancelButton", "laterButton", "exitButton", "backButton"};
constexpr int BACK_KEY_FINGER = -1;
constexpr const char* AUDIO_PLAYBACK_MODE = "ambient"; // Other applications' music keeps playing under the game's.

/// A point where a finger would land on a button of that name, if any is in reach.
std::optional<Point> findReachable(DisplayObject& object, std::string_view name) {
    // A hidden or untouchable parent rules out its whole subtree.
    if (!object.visible || !object.touchable)
        return {};
    if (object.name == name) {
        const Point center = object.boundsIn(nullptr).center();
        // The stage is asked what lies at the button's centre. A button covered there by a dimmer
        // or another panel is not a match, even though it is visible.
        const DisplayObject* hit = currentStage().hitTest(center);
        return hit && hit->isInside(&object) ? std::optional(center) : std::nullopt;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            if (const auto point = findReachable(*child, name))
                return point;
        }
    }
    return {};
}

// The order of names outranks the order in the tree: a reachable "closeButton" anywhere is pressed
// before any "cancelButton". It stops after one press, which may already have changed the tree.
void pressBackButton(GameApp& root) {
    for (const char* name : BACK_BUTTONS) {
        if (const auto point = findReachable(root, name)) {
            currentStage().touch(TouchPhase::Began, *point, BACK_KEY_FINGER);
            currentStage().touch(TouchPhase::Ended, *point, BACK_KEY_FINGER);
            return;
        }
    }
}

} // namespace

// Defined here, where Context is a complete type: the header only declares it, and the unique_ptr
// needs the full type to destroy it.
GameApp::GameApp() = default;
GameApp::~GameApp() = default;

void GameApp::setUp() {
    on(Event::ADDED_TO_STAGE, this, &GameApp::onAddedToStage);
}

void GameApp::onDispose() {
    // The views go first: they may still call on the models.
    release(_loadingIndicator);
    disposeChildren();
    // Without an arrival on the stage there is no Context, and so no screens manager to ask.
    if (_context) {
        for (const char* name : {START_SCREEN, MAP_SCREEN, GAME_SCREEN, STORY_SCREEN, CAMP_SCREEN}) {
            if (const Ref<Screen> screen = Context::screensManager().getScreen(name))
                screen->dispose();
        }
    }
    // The reference is dropped before the Context goes, in keeping with views before models.
    _startScreen = nullptr;
    _context.reset();
    Sprite::onDispose();
}

void GameApp::onAddedToStage() {
    FunnelController::funnel(FunnelController::FUNNEL_INIT_PRELOADER);
    // Listening ends at the first arrival, so a later one does not build a second Context.
    off(Event::ADDED_TO_STAGE, this);
    // The loading chain starts inside: its first answers come in a later frame, when the rest below is in place.
    _context = std::make_unique<Context>(*this);
    Context::assetsManager().on(AssetEvent::TEXTURES_RESTORED, this, &GameApp::onTexturesRestored);
    if (services().audio)
        services().audio->setPlaybackMode(AUDIO_PLAYBACK_MODE);
    // This decides only whether the statistics show from the start; Ctrl+F switches them in either
    // case.
    if (SetupMap::SHOW_FPS)
        showStats();
    _loadingIndicator = make<LoadingIndicator>();
    on(ScreenEvent::LOAD_SCREEN, this, &GameApp::showLoading);
    on(ScreenEvent::SCREEN_READY, this, &GameApp::hideLoading);
    stage()->on(KeyboardEvent::KEY_DOWN, this, &GameApp::onKeyDown);
}

// The layout is announced before the root is made visible, so the screens can adjust while still
// hidden.
void GameApp::onTexturesRestored() {
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    visible = true;
}

// Must run after the Context is made, and before startScreen(), which dereferences the reference
// set here.
void GameApp::createScreens() {
    ScreensManager& screens = Context::screensManager();
    _startScreen = make<StartScreen>();
    screens.registerScreen(START_SCREEN, _startScreen);
    screens.registerScreen(MAP_SCREEN, make<MapScreen>());
    screens.registerScreen(GAME_SCREEN, make<GameScreen>());
    screens.registerScreen(STORY_SCREEN, make<StoryScreen>());
    screens.registerScreen(CAMP_SCREEN, make<CampScreen>());
    screens.registerScreen(TREASURE_HUNT_SCREEN, make<TreasureHuntScreen>());
    screens.registerScreen(TREASURE_CLIMB_SCREEN, make<TreasureClimbScreen>());
}

// The indicator is null until onAddedToStage() makes it; callers that may come earlier should ask
// hasLoadingIndicator() first.
void GameApp::showLoading() {
    _loadingIndicator->show();
}

void GameApp::hideLoading() {
    _loadingIndicator->hide();
}

void GameApp::showStats() {
    constexpr double STATS_SCALE = 1.5;
    // Repeated calls reuse the overlay and only place it again.
    if (!_stats)
        _stats = add<StatsOverlay>();
    // The scale is set before the width is read for centring.
    _stats->setScale(STATS_SCALE);
    _stats->setPosition({(AlignUtil::STAGE_WIDTH - _stats->width()) / 2, 0});
}

// Ctrl+F removes the statistics when they are there and otherwise adds them, so the test on _stats
// must come first.
void GameApp::onKeyDown(const KeyboardEvent& event) {
    if (event.key == Key::Back)
        pressBackButton(*this);
    else if (event.key == Key::F && event.ctrlKey && _stats)
        release(_stats);
    else if (event.key == Key::F && event.ctrlKey)
        showStats();
}

} // namespace lumbrook
