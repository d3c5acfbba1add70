#include "single/view/screens/MapScreen.h"

#include "core/events/AssetEvent.h"
#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Group.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/ArrayUtil.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/LoadController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/MapEvent.h"
#include "single/events/ProductEvent.h"
#include "single/events/TourneyEvent.h"
#include "single/events/TreasureChestsEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/GameApp.h"
#include "single/view/bars/player/CashBar.h"
#include "single/view/bars/player/CoinsBar.h"
#include "single/view/bars/player/LivesBar.h"
#include "single/view/bars/sales/ProgressiveSaleBar.h"
#include "single/view/bars/sales/SpecialSaleBar.h"
#include "single/view/components/boosters/PermanentHelper.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapCornerButtons.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/components/map/MapSideButtons.h"
#include "single/view/components/social/MapHighScores.h"
#include "single/view/panels/settings/SettingsPanel2.h"

namespace lumbrook {

namespace {

constexpr double BAR_GAP = 20; // From the middle of the stage to each bar.
constexpr double SCROLL_LIMIT_DROP = 200;
constexpr double WHEEL_STEP = 1.5 * Map3::MAP_TILE_HEIGHT;
constexpr Duration ANIMATIONS_DELAY = milliseconds(500);
constexpr int FIRST_RUN_LEVELS = 5;

/// After these the map comes back on the current level rather than where it was left.
constexpr std::string_view PLAYING_SCREENS[] = {GameApp::GAME_SCREEN, GameApp::TREASURE_HUNT_SCREEN,
                                                GameApp::TREASURE_CLIMB_SCREEN};

} // namespace

Ref<MapScreen> MapScreen::current() {
    const auto screen = as<MapScreen>(Context::screensManager().currentScreen());
    return screen && screen->created ? screen : nullptr;
}

std::vector<std::string> MapScreen::getRequiredAssets(const InitObj& startObj) {
    Context::loadController().loadFullBin();
    if (Map3::mapArea == 0) {
        const int highest = Context::levelsModel().maxLevel();
        const int next = Context::userModel().nextLevel();
        Map3::mapArea = ((next <= highest ? next : highest) - 1) / Map3::LEVELS_PER_SCREEN + 1;
    }
    // The ground loaded is that of the zone which the map will show.
    const int lastLevel = (Map3::zoneOf(chooseCenter(startObj)) + 1) * Map3::LEVELS_PER_SCREEN;
    return AssetsMap::join({AssetsMap::getCommonAssets(), AssetsMap::getMapAssets(lastLevel)});
}

std::vector<std::string> MapScreen::getAssetsToUnload() {
    return AssetsMap::getMapAssetsToUnload();
}

void MapScreen::show(const InitObj& startObj) {
    Screen::show(startObj);
    if (!_build)
        _build = planBuild(startObj);
    while (!buildPart()) {
    }
    finishBuild();
    // A store's banner would go up here, when asked for; the stores of this game have none.
    AutoPopController::showMobileBanners();
    // The pop-ups are chosen while the first run still counts, and before the map is laid out for this visit.
    AutoPopController::showAutoPopElements();
    SetupMap::FIRST_RUN = false;
    const int centre = takeCenter(startObj);
    const int showLevelWon = startObj.get<MapShowData>().showLevelWon;
    layOutMap(centre, showLevelWon != 0 ? showLevelWon : -1);
}

void MapScreen::hide() {
    AutoPopController::clearJustLaunched();
    const std::string& target = Context::screensManager().currentScreenName();
    saveLastMapPos();
    // After a level the map centres on the next one instead.
    if (std::ranges::count(PLAYING_SCREENS, target) > 0)
        _lastMapPosition = 0;
    _build.reset();
    clear();
    Screen::hide();
}

MapScreen::Build MapScreen::planBuild(const InitObj& startObj) const {
    return {.centerOnLevel = chooseCenter(startObj), .showLevelWon = startObj.get<MapShowData>().showLevelWon};
}

int MapScreen::takeCenter(const InitObj& startObj) {
    UserModel& user = Context::userModel();
    const auto data = startObj.get<MapShowData>();
    int center = data.centerOnLevel != 0 ? data.centerOnLevel : user.currentLevel();
    if (std::exchange(Context::forceMapToMaxLevel, false)) {
        _lastMapPosition = user.maxCompletedLevel();
        adoptMergedProgress();
        // The map is not paged a zone on from here: it would leave the merged progress, on which it centres, in the
        // zone below the one shown, and the next level out of reach.
    }
    if (_lastMapPosition != 0)
        center = _lastMapPosition;
    _lastMapPosition = 0;
    return reachable(center);
}

int MapScreen::reachable(int center) {
    // The level may be a quest's, or that of the player who was here before.
    return Map3::zoneOf(center) > Map3::furthestZone() ? Context::userModel().nextNewLevel() : center;
}

int MapScreen::chooseCenter(const InitObj& startObj) const {
    const UserModel& user = Context::userModel();
    const auto data = startObj.get<MapShowData>();
    if (const int reached = Context::forceMapToMaxLevel ? user.maxCompletedLevel() : 0)
        return reached;

    // The assets of a change from the map to itself are chosen before its position is saved.
    int center = created ? mapPosition() : _lastMapPosition;
    if (center == 0)
        center = data.centerOnLevel;
    if (center == 0)
        center = user.currentLevel();
    return reachable(center);
}

void MapScreen::saveLastMapPos() {
    _lastMapPosition = mapPosition();
}

int MapScreen::mapPosition() const {
    if (!_map || _map->mapLevels().empty())
        return Context::userModel().nextLevel();
    std::vector<int> inView;
    for (const auto& [number, button] : _map->mapLevels())
        if (button->visible)
            inView.push_back(number);
    return inView.empty() ? 0 : static_cast<int>(ArrayUtil::getAvgValue(inView, {}, true));
}

void MapScreen::adoptMergedProgress() {
    UserModel& user = Context::userModel();
    user.setCurrentLevel(user.maxCompletedLevel());
    if (user.maxCompletedLevel() >= FIRST_RUN_LEVELS)
        Context::assetsManager().removeAssets(AssetsMap::getFirstRunAssets());
}

// Asked for also when the screen has been left meanwhile; only a map that is still built is laid out again.
void MapScreen::loadMapAnimations(int centerOnLevel, int showLevelWon) {
    Context::assetsManager().loadAssets(AssetsMap::getMapAnimations(),
                                        {this,
                                         [this, centerOnLevel, showLevelWon] {
                                             if (std::exchange(SetupMap::HAS_MERGED, false) && created)
                                                 _map->updateMap(centerOnLevel, {}, true, false, showLevelWon, true);
                                         }},
                                        {}, true);
}

void MapScreen::build(int centerOnLevel, int showLevelWon) {
    _build = Build{.centerOnLevel = centerOnLevel, .showLevelWon = showLevelWon};
    while (!buildPart()) {
    }
    finishBuild();
    layOutMap(centerOnLevel, showLevelWon > 0 ? showLevelWon : -1);
}

bool MapScreen::buildPart() {
    switch (_build->part++) {
    case 0:
        clear();
        // From the first part on, so that none is built for a stage or a language that has gone meanwhile.
        Context::dispatcher().on(UserEvent::LOCALE_CHANGE, this, &MapScreen::onLocaleChange);
        Context::dispatcher().on(ScreenEvent::RESIZE, this, &MapScreen::onResize);
        createChildren();
        return false;
    case 1:
        // The buttons of the timed features are made only for those that run.
        ENABLE_TREASURE_HUNT = Context::treasureHuntModel().isFeatureEnabled();
        ENABLE_TREASURE_CLIMB = Context::treasureClimbModel().isFeatureEnabled();
        ENABLE_MAP_SCROLLER = false;
        MapCornerButtons::updateNewPlayerDeal();
        createTopBar();
        // The side buttons join the screen in their column once it is built.
        _buttonsContainer = make<MapSideButtons>();
        _buttonsContainer->setLadder(_ladder);
        return false;
    case 2:
        _cornerButtons = add<MapCornerButtons>(_specialSaleBar, _progressiveSaleBar);
        if (ENABLE_PERMANENT_HELPERS)
            createPermanentHelpers();
        return false;
    default:
        return _map->prepareMap(_build->centerOnLevel);
    }
}

void MapScreen::finishBuild() {
    _build.reset();
    created = true;
    addChild(_buttonsContainer);
    _buttonsContainer->setButtons();
    // Above everything else.
    _settingsControl = SettingsPanel2::addTo(*this);
    repositionSaleBar();
    subscribe();
    updateButtons();
}

void MapScreen::layOutMap(int centerOnLevel, int showLevelWon) {
    // Leaving the screen does not cancel it.
    delayedCall(ANIMATIONS_DELAY,
                {this, [this, centerOnLevel, showLevelWon] { loadMapAnimations(centerOnLevel, showLevelWon); }})
        .in(&Context::root());
    _map->updateMap(centerOnLevel, {}, true, false, showLevelWon, true);
    if (std::exchange(_popsWonLevel, false))
        Context::dispatcher().dispatch(MapEvent::FIX_LEVEL);
}

void MapScreen::createChildren() {
    _map = make<Map3>();
    _sheet = add<TouchSheet>(_map, AlignUtil::stageRect());
    _sheet->lockZoom = true;
    _sheet->y = SetupMap::TOP_OFFSET;
    _sheet->on(Event::COMPLETE, this, &MapScreen::onScrollEnd);
    _map->setMapSheet(_sheet);
    Context::tutorialsModel().registerOrigin("mapScreen", this);

    if (ENABLE_MAP_HIGHSCORES) {
        _ladder = add<MapHighScores>();
        _ladder->y = LayoutManager::askPoint("MapScreen.buttonsSupport").y;
    }
}

/// A row of the boosters that are bought once, at the bottom right.
void MapScreen::createPermanentHelpers() {
    const ViewBuilder ui(this, "MapScreen");
    const auto row = add<Group>(Group::HORIZONTAL_LAYOUT, ui.number("permanentHelpersGroup.gap"));
    row->name = "permanentHelpers";
    for (const Ref<HelperVO>& helper : Context::helpersModel().permanentHelpers())
        row->addChild(make<PermanentHelper>(helper));
    row->setPosition({AlignUtil::STAGE_WIDTH - ui.number("permanentHelpersGroup.x") - row->width(),
                      AlignUtil::STAGE_HEIGHT - ui.number("permanentHelpersGroup.y") - row->height()});
}

void MapScreen::createTopBar() {
    const ViewBuilder ui(this, "MapScreen");
    const auto support = ui.image("topBar", "map/topBar");
    support->setSize(AlignUtil::STAGE_WIDTH, support->height() + SetupMap::TOP_OFFSET);
    const double middle = AlignUtil::screenCenter().x;
    if (ENABLE_COINS) {
        _coinsBar = ui.place("coinsBar", make<CoinsBar>());
        _coinsBar->setPosition({middle - _coinsBar->width() - BAR_GAP, _coinsBar->y + SetupMap::TOP_OFFSET});
    }
    // The second currency's bar, which its switch keeps off in this game.
    if (ENABLE_CASH)
        ui.place("cashBar", make<CashBar>());
    // The sale bars stand between the coins and the lives; the corner stacks them.
    if (ENABLE_SPECIAL_SALE)
        _specialSaleBar = ui.place("specialSaleBar", make<SpecialSaleBar>());
    if (ENABLE_PROGRESSIVE_SALE)
        _progressiveSaleBar = ui.place("progressiveSaleBar", make<ProgressiveSaleBar>());
    _livesBar = ui.place("livesBar", make<LivesBar>());
    _livesBar->setPosition({middle + BAR_GAP, _livesBar->y + SetupMap::TOP_OFFSET});
}

void MapScreen::clear() {
    Context::dispatcher().off(this);
    Context::assetsManager().off(this);
    Context::stage().off(this);
    endScope(this);
    // A column whose build was cut short is not among the children yet.
    if (_buttonsContainer && !_buttonsContainer->parent())
        _buttonsContainer->dispose();
    disposeChildren();
    _map = nullptr;
    _sheet = nullptr;
    _ladder = nullptr;
    _coinsBar = nullptr;
    _livesBar = nullptr;
    _settingsControl = nullptr;
    _buttonsContainer = nullptr;
    _cornerButtons = nullptr;
    _specialSaleBar = nullptr;
    _progressiveSaleBar = nullptr;
    created = false;
}

void MapScreen::subscribe() {
    EventDispatcher& events = Context::dispatcher();
    events.on(UserEvent::USER_LOADED, this, [] { changeScreen(GameApp::MAP_SCREEN); });
    events.on(UserEvent::USER_LOCK_REMOVED, this,
              [this](const UserEvent& event) { _map->removeGate(event.price != 0, event.lockId); });
    events.on(MapEvent::MAP_LATEST_VISIBLE_LEVEL, this, &MapScreen::onLatestVisibleLevel);
    events.on(MapEvent::UPDATE_BUTTONS, this, &MapScreen::updateButtons);
    events.on(ProductEvent::SPECIAL_SALE_UPDATED, this, &MapScreen::updateButtons);
    events.on(ProductEvent::PAYMENT_SUCCESS, this, &MapScreen::updateButtons);
    events.on(TreasureChestsEvent::ON_END, this, [] { Context::chestsModel().endFeature(); });
    events.on(TourneyEvent::ON_END, this, [] { Context::tourneyModel().endFeature(); });
    Context::assetsManager().on(AssetEvent::COMPLETE, this, [this](const AssetEvent& event) {
        if (event.bundleConverted == "MapAnims")
            _map->updateMapAnimations();
    });
    if (ENABLE_SCROLL_MOUSE)
        Context::stage().on(MouseEvent::WHEEL, this, &MapScreen::onWheel);
}

// Every text is made again in the new language: the screen is shown anew, where it was, with the last show's data.
void MapScreen::onLocaleChange() {
    const InitObj shown = initObj;
    // The new view hides the stars of a level won at this visit until they pop, and the queue of pop-ups sends that
    // pop only once: when it has been sent already, the new view pops them itself, or they would stay hidden.
    _popsWonLevel = shown.get<MapShowData>().showLevelWon > 0 &&
                    std::ranges::count(AutoPopController::events, MapEvent::FIX_LEVEL.name,
                                       &AutoPopController::QueuedEvent::type) == 0;
    saveLastMapPos();
    clear();
    show(shown);
}

// The map is laid out again around the level in the middle of the view, and the controls at the stage's edges.
void MapScreen::onResize() {
    if (!created) {
        // Nothing is on display yet: the build starts again for the new stage. No pop of a won level's stars would
        // follow, so none is prepared.
        _popsWonLevel = false;
        rebuild(0);
        return;
    }
    _sheet->setViewport(AlignUtil::stageRect());
    _map->updateMap(mapPosition());
    _settingsControl->setPosition({AlignUtil::stageRect().left(), AlignUtil::stageRect().bottom()});
    placeBars();
}

void MapScreen::placeBars() {
    const double middle = AlignUtil::screenCenter().x;
    _livesBar->x = middle + BAR_GAP;
    if (_coinsBar)
        _coinsBar->x = middle - _coinsBar->width() - BAR_GAP;
    // The corner puts each sale bar at the stage's right edge as it stacks them.
    _cornerButtons->repositionSaleBar();
}

void MapScreen::rebuild(int showLevelWon) {
    build(chooseCenter(initObj), showLevelWon);
}

void MapScreen::updateButtons() {
    if (!created)
        return;
    MapCornerButtons::updateNewPlayerDeal();
    _buttonsContainer->updateButtons();
    _cornerButtons->updateButtons();
    _buttonsContainer->refreshButtons();
}

void MapScreen::repositionSaleBar() {
    if (created)
        _cornerButtons->repositionSaleBar();
}

Ref<Button> MapScreen::tourneyButton() const {
    return created ? _buttonsContainer->tourneyButton() : nullptr;
}

void MapScreen::onLatestVisibleLevel(const MapEvent& event) {
    // A limit below the lowest view would make any drag look like a pull against the zone's bottom.
    const double lowestView = std::floor(_map->height() - _sheet->viewport().height);
    _sheet->boundingPoint = {event.levelPoint.x, std::min(event.levelPoint.y + SCROLL_LIMIT_DROP, lowestView)};
}

void MapScreen::onScrollEnd() {
    if (_map->mapLevels().empty())
        return;
    if (_map->y == 0)
        _map->onContentBoundsAdjusted({.vBoundsCode = 1});
    _map->updateMapAnimations();
}

void MapScreen::onWheel(const MouseEvent& event) {
    _sheet->scroll({0, MathUtil::signum(event.delta) * WHEEL_STEP}, true);
}

} // namespace lumbrook
