/*
 * Builds one zone of levels at a time, as a ground of picture rows under the level buttons, and
 * pages between zones when the touch sheet reports that an edge was passed. updateMap chooses the
 * zone and layOutZone builds it, or finishes the one that prepareMap has begun over several
 * frames. A page turn runs through onContentBoundsAdjusted, updateZone and onZoneLoaded, under a
 * cover that liftCover takes away. setUp has to run and setMapSheet has to be given a sheet before
 * a zone is built. Rows count from the bottom, while y grows downwards.
 */
#include "single/view/components/map/Map3.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/events/MapEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/LevelsModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/GameApp.h"
#include "single/view/components/map/Barricade.h"
#include "single/view/components/map/MapCreatures.h"
#include "single/view/components/map/MapGate.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/screens/MapScreen.h"

#include <ranges>

namespace lumbrook {

namespace {

/// A centre that is a multiple of it may be a zone's border level.
constexpr int BORDER_STEP = 10;

constexpr double FIRST_PLACE_X = 230;
constexpr double PLACE_WIDTH = 110;
constexpr int HINTED_LEVELS[] = {3, 4};
constexpr double SCROLL_LIMIT_RISE = 668; // Above the last open row.

constexpr double BARRICADE_X = 220;
constexpr double BARRICADE_RISE = 66;
constexpr double BARRICADE_SCALE = 1.5;
constexpr double PINNED_BARRICADE_OVERHANG = 58; // Above the top of the view.
constexpr Point CHESTS_BARRICADE_OFFSET{40, 5};
constexpr Point GATE_OFFSET{100, 150};

constexpr Point PHONE_SIGN_POSITION{720, 290};
constexpr Point TABLET_SIGN_POSITION{720, 250};
constexpr double PHONE_SIGN_SCALE = 1.1;

// How far below each of these the creatures keep away.
constexpr double BARRICADE_CLEARANCE = 100;
constexpr double SIGN_CLEARANCE = 100;
constexpr double GATE_CLEARANCE = 300;

/// Built in one part of a zone prepared over frames: about a third of a millisecond on a busy machine.
constexpr std::size_t BUTTONS_A_PART = 40;

constexpr int PAGING_DELAY_MILLIS = 1000;
constexpr int COVER_DELAY_MILLIS = 500;
constexpr int CREATURES_DELAY_MILLIS = 100;
constexpr Duration STAR_POP_DELAY = milliseconds(500);

int highestLevel() {
    return Context::levelsModel().maxLevel();
}

/// The view rests one level short of a zone's end and of the campaign's.
int focusFor(int centerOnLevel) {
    // If a zone held 50 levels and the campaign 230, then 50 would give 49, 230 and above would
    // give 229, and 51 would stay 51.
    const int level = std::min(centerOnLevel, highestLevel());
    return level == highestLevel() || level % Map3::LEVELS_PER_SCREEN == 0 ? level - 1 : level;
}

bool areChestsRunning() {
    return Context::chestsModel().isFeatureEnabled() && Context::chestsModel().timeLeft() > 0;
}

} // namespace

// A border level falls to the lower zone: with zones of 50 levels, 50 gives (49 - 1) / 50 = 0 and
// 51 gives (51 - 1) / 50 = 1.
int Map3::zoneOf(int centerOnLevel) {
    return (focusFor(centerOnLevel) - 1) / LEVELS_PER_SCREEN;
}

// The cap matters once the campaign is won: with zones of 50 levels and 200 in all, a next new
// level of 201 gives (200 - 1) / 50 = 3, not 4.
int Map3::furthestZone() {
    return (std::min(Context::userModel().nextNewLevel(), highestLevel()) - 1) / LEVELS_PER_SCREEN;
}

void Map3::setUp() {
    Sprite::setUp();
    _ground = add<Sprite>();
    _levels = add<Sprite>();
    runtime().on(Event::ENTER_FRAME, this, &Map3::onEnterFrame);
    Context::dispatcher().on(OpenPanelEvent::LEVEL_START_PANEL, this, &Map3::onLevelStartPanel);
    Context::dispatcher().on(MapEvent::FIX_LEVEL, this, &Map3::onFixLevel);
    Context::tutorialsModel().registerOrigin("map", this);
}

// A map disposed during a page turn still has the cover up, so it is lifted here while there is a
// Context to reach it.
void Map3::onDispose() {
    if (Context::hasInstance())
        liftCover();
    clear();
    Sprite::onDispose();
}

// The old sheet's listeners go first, or it could still page this map. The new sheet may not be
// null.
void Map3::setMapSheet(const Ref<TouchSheet>& sheet) {
    if (const auto previous = mapSheet())
        previous->off(this);
    _sheet = sheet;
    sheet->on(ScreenEvent::CONTENT_BOUNDS_ADJUSTED, this, &Map3::onContentBoundsAdjusted);
    sheet->on(Event::COMPLETE, this, &Map3::updateMapAnimations);
}

// The height comes from the row count alone, so buttons or a sign that stick out of the ground do
// not enlarge the map.
Rectangle Map3::localBounds() const {
    return {0, 0, MAP_TILE_WIDTH, _rows * MAP_TILE_HEIGHT};
}

// Null for a level outside the zone that is built, which callers have to test for. Looking it up
// with [] would add an empty entry that the loops over the buttons would then use.
Ref<MapLevel3> Map3::mapLevel(int levelNo) const {
    const auto found = _mapLevels.find(levelNo);
    return found == _mapLevels.end() ? nullptr : found->second;
}

Point Map3::currentLevelPos() const {
    return _currentLevel ? _currentLevel->position() : Point();
}

int Map3::focusOf(int centerOnLevel, bool forceShowNextLevel) {
    const int level = focusFor(centerOnLevel);
    if (level != 0)
        return level;
    const UserModel& user = Context::userModel();
    int focus = user.nextNewLevel();
    if (focus == _lastNextNewLevel && !forceShowNextLevel)
        focus = user.nextLevel();
    else
        _lastNextNewLevel = focus;
    return std::min(focus, highestLevel());
}

// With zones of 50 levels and 230 in all, zone 1 gets the limits 50 and 100, and zone 4 gets 200
// and 231, one past the last level.
void Map3::setLimits(int zoneIndex) {
    _levelsLimitIndex = zoneIndex;
    lowLimit = zoneIndex * LEVELS_PER_SCREEN;
    highLimit = std::min((zoneIndex + 1) * LEVELS_PER_SCREEN, highestLevel() + 1);
}

// _levelsLimitIndex is the zone that gets built. With showZone it follows _mapIndex, without it
// the zone of the focus. The two differ at a border: with zones of 50 levels and showLevelWon at
// -1, a step up from zone 0 passes centre 50, whose focus 49 lies in zone 0, yet _mapIndex is 1
// and zone 1 is built.
void Map3::updateMap(int centerOnLevel, const std::vector<Value>& /*pendingEvents*/, bool showZone,
                     bool forceShowNextLevel, int showLevelWon, bool resetMap) {
    const int focus = focusOf(centerOnLevel, forceShowNextLevel);
    if (_mapIndex == -1 || showLevelWon > -1)
        _mapIndex = focus / LEVELS_PER_SCREEN - (focus == LEVELS_PER_SCREEN ? 1 : 0);
    const int focusZone = (focus - 1) / LEVELS_PER_SCREEN;
    // resetMap lets the focus override the zone paged to, and moves both indexes to it.
    if (showZone && resetMap && _levelsLimitIndex != focusZone) {
        setLimits(focusZone);
        _mapIndex = focusZone;
    }
    if (showZone && _levelsLimitIndex != _mapIndex)
        setLimits(_mapIndex);
    else if (!showZone && _levelsLimitIndex != focusZone)
        setLimits(focusZone);
    layOutZone(_levelsLimitIndex, centerOnLevel, focus, showLevelWon);
}

// Called again and again until it returns true. For a zone of 51 buttons the first call makes the
// ground and the buttons, the second opens 40, the third the other 11, and the fourth returns
// true. Asking for another zone in between starts over.
bool Map3::prepareMap(int centerOnLevel) {
    if (const int zone = zoneOf(centerOnLevel); _startedZone != zone) {
        startZone(zone);
        return false;
    }
    if (_nextToOpen == _mapLevels.end())
        return true;
    openLevels(BUTTONS_A_PART);
    return false;
}

void Map3::layOutZone(int zone, int centerOnLevel, int focus, int showLevelWon) {
    if (_startedZone != zone)
        startZone(zone);
    // The count is an upper bound: openLevels stops after the last button, whether the zone is new
    // or partly prepared.
    openLevels(_mapLevels.size());
    // With the started zone forgotten, the next layout builds anew even for the same zone, so
    // changed progress shows.
    _startedZone.reset();
    showArrowHints();
    if (const auto centre = mapLevel(centerOnLevel)) {
        if (_currentLevel)
            _currentLevel->hideMyself();
        _currentLevel = centre;
        centre->showCurrentLevel();
    } else {
        // The view rests there, but the avatar stands only by the level asked for.
        _currentLevel = mapLevel(focus);
    }
    if (showLevelWon > 0)
        setLevelToPop(showLevelWon);
    createMoreLevelsSign();
    // The ground stays as it is until the next build.
    _ground->flatten();

    if (const auto last = _latestVisibleLevel) {
        // The rise is in map units and is scaled with the position: a last row at y 2000 and a
        // scale of 0.5 give (2000 - 668) * 0.5 = 666.
        Context::dispatcher().dispatch(MapEvent::MAP_LATEST_VISIBLE_LEVEL,
                                       {.levelPoint = {last->x * scaleX, (last->y - SCROLL_LIMIT_RISE) * scaleY}});
        placeBarricade();
        if (MapScreen::ENABLE_MAP_LOCKS && !Context::levelsModel().isAllowedLevel(last->levelNo()) &&
            Context::profileModel().getMapLockCooldown() != 0) {
            _gate = _levels->addChildAt(make<MapGate>(), 0);
            _gate->setPosition(Point{AlignUtil::screenCenter().x, last->y} + GATE_OFFSET);
        }
    }
    scrollTo(centerOnLevel);
    // Comes after the scroll, because which buttons are in bounds depends on where the map now
    // stands.
    cull();
    updateMapAnimations();
}

// The order matters: clear() resets _startedZone and the cursor, so both are set after it, and the
// position is saved before the sheet's reset can move the map. scrollTo may fall back on that
// position.
void Map3::startZone(int zone) {
    clear();
    _zone = zone;
    createGroundAndButtons();
    // A glide would carry on in the new zone, and what follows needs the scale that fits the view.
    killTweensOf(this);
    _viewBeforeBuild = position();
    mapSheet()->zoomOutAndReset();
    _nextToOpen = _mapLevels.begin();
    _startedZone = zone;
}

void Map3::setLevelToPop(int levelNo) {
    if (const auto button = mapLevel(levelNo))
        button->showLevelFix();
}

void Map3::clear() {
    // placeBarricade may have moved it to the sheet, where disposing the children of _levels would
    // not reach it.
    release(_barricade);
    _ground->unflatten();
    _ground->disposeChildren();
    _levels->disposeChildren();
    _creatures.clear();
    _mapLevels.clear();
    _level2rowMap.clear();
    // Erasing the entries leaves the old cursor dangling, so it is parked at the end, where
    // openLevels does nothing.
    _nextToOpen = _mapLevels.end();
    _startedZone.reset();
    _currentLevel = _firstUnwonLevel = _latestVisibleLevel = nullptr;
    _gate = nullptr;
    _moreLevelsSign = nullptr;
}

double Map3::drawnScale() {
    return AlignUtil::STAGE_WIDTH / MAP_TILE_WIDTH;
}

// Needs two passes. The first gives each button its row, counted from the bottom, and collects the
// slices; only then is the number of rows known from which y is worked out.
void Map3::createGroundAndButtons() {
    const auto& catalogue = Context::levelsModel().levels();
    const auto end = catalogue.upper_bound((_zone + 1) * LEVELS_PER_SCREEN);
    std::vector<int> slices; // Of the rows that are closed, from the bottom.
    // Both ends are included, so neighbouring zones share their border level: with zones of 50
    // levels, zone 1 holds 50 to 100.
    for (const auto& [number, level] : std::ranges::subrange(catalogue.lower_bound(_zone * LEVELS_PER_SCREEN), end)) {
        _mapLevels[number] = _levels->add<MapLevel3>(level);
        // The row is the number of rows closed so far. If level 53 closes row 0 and an empty row
        // follows, two slices are pushed and level 54 gets row 2.
        _mapLevels[number]->row = _level2rowMap[number] = static_cast<int>(slices.size());
        if (level->mapNextRow)
            slices.push_back(level->mapSlice);
        if (level->emptyRowNext)
            slices.push_back(level->emptyRowSliceNum);
    }
    createGround(slices);
    // With 12 rows, row 0 stands at 11 tile heights and row 11 at 0. A mapPos of 3 gives x = 230 +
    // 110 * 3 = 560.
    for (const auto& button : _mapLevels | std::views::values) {
        button->setPosition(
            {FIRST_PLACE_X + PLACE_WIDTH * button->levelVO->mapPos, (_rows - button->row - 1) * MAP_TILE_HEIGHT});
        if (ENABLE_ANIMATIONS)
            _creatures.addRow(*_levels, button->levelVO->sliceAnim, button->y);
    }
}

void Map3::createGround(const std::vector<int>& slices) {
    const AssetsManager& assets = Context::assetsManager();
    _rows = static_cast<int>(slices.size());
    for (int row = 0; row < _rows; ++row) {
        // A beginner has only the first atlas, and cannot scroll as far as the others.
        const std::string picture = fmt::format("map_slice{}", slices[row]);
        Ref<DisplayObject> slice;
        if (assets.hasTexture(picture))
            slice = _ground->add<Image>(assets.getTexture(picture));
        else
            slice = _ground->add<Quad>(MAP_TILE_WIDTH, MAP_TILE_HEIGHT);
        slice->y = (_rows - row - 1) * MAP_TILE_HEIGHT;
        // Set for pictures and plain quads alike, so that the slice fills its row and the buttons'
        // y still fits the ground.
        slice->setHeight(MAP_TILE_HEIGHT);
    }
}

/// Every level up to the first one without stars can be played, and so can the rest of that one's row.
void Map3::openLevels(std::size_t count) {
    // Goes on where the last call stopped. _firstUnwonLevel is a member, so the parts of a zone
    // opened over several frames agree on it.
    for (; count > 0 && _nextToOpen != _mapLevels.end(); --count, ++_nextToOpen) {
        const auto& [number, button] = *_nextToOpen;
        // Has to be found before isAvailable is worked out, so that the first unwon level matches
        // its own row and opens too. A zone with any buttons therefore has at least one open.
        if (!_firstUnwonLevel && !Context::userModel().hasFinishedLevel(number))
            _firstUnwonLevel = button;
        button->buildingMark = Context::userModel().getLevelStars(number) > 0 ? -1 : 0;
        button->initialize(1);
        button->isAvailable = !_firstUnwonLevel || button->row == _firstUnwonLevel->row;
        button->visible = button->touchable = button->isAvailable;
        if (button->isAvailable) {
            button->isActiveLevel(true);
            _latestVisibleLevel = button;
        }
        button->updateMapFriends();
    }
}

// Runs after openLevels, which finds the levels used here. Where _firstUnwonLevel is set,
// _latestVisibleLevel is too, as the first unwon level is itself open.
void Map3::showArrowHints() {
    const UserModel& user = Context::userModel();
    // Level 3 gets its arrow while level 2 is the highest completed, and level 4 while level 3 is.
    for (const int levelNo : HINTED_LEVELS)
        if (const auto button = mapLevel(levelNo); button && user.maxCompletedLevel() == levelNo - 1)
            button->showArrowHint();

    // Whoever has won the open row's last level is shown what still holds the next row shut.
    if (!_firstUnwonLevel || !user.hasFinishedLevel(_latestVisibleLevel->levelNo()))
        return;
    for (const auto& button : _mapLevels | std::views::values)
        if (button->row == _firstUnwonLevel->row)
            button->showArrowHint();
}

// Both tests are needed: an earlier zone that is wholly won has no unwon level either, but it
// lacks the button of the campaign's last level.
void Map3::createMoreLevelsSign() {
    if (_firstUnwonLevel || !mapLevel(highestLevel()))
        return;
    _moreLevelsSign = _levels->add<Sprite>();
    _moreLevelsSign->name = "moreLevelsSign";
    _moreLevelsSign->setPosition(Context::isTablet() ? TABLET_SIGN_POSITION : PHONE_SIGN_POSITION);
    _moreLevelsSign->setScale(Context::isTablet() ? 1 : PHONE_SIGN_SCALE);
    const ViewBuilder ui(_moreLevelsSign, "MoreLevelsSoon");
    constexpr const char* TEXT = "label_more_levels_soon";
    ui.picture("support", "moreLevelsSoon");
    ui.label("label", Context::langManager().hasKey(TEXT) ? lang(TEXT) : "MORE LEVELS COMING SOON");
    ui.label("date", Context::config()["LEVELS_BATCHING"]["releaseDate"].textOr(""));
}

void Map3::placeBarricade() {
    _barricade = _levels->add<Barricade>();
    _barricade->setScale(BARRICADE_SCALE);
    _barricade->setPosition({BARRICADE_X, _latestVisibleLevel->y - BARRICADE_RISE});
    // A zone that is wholly won has no closed row to fence off.
    _barricade->setVisible(_firstUnwonLevel != nullptr);
    if (areChestsRunning()) {
        // Only alpha changes, so cullCreatures still counts the barricade as visible.
        _barricade->alpha = 0;
        ChestsModel& chests = Context::chestsModel();
        chests.createChildren(*this);
        // The chests take the position before the pinning below can change it to one on the sheet.
        chests.positionBarricade(_barricade->position() + CHESTS_BARRICADE_OFFSET);
        chests.updateChestLevels();
    }
    if (MapLevel3::isLowRow(_latestVisibleLevel->row)) {
        // On the sheet the barricade no longer scrolls with the map or takes on its scale, so the
        // scale is multiplied in: 1.5 at a map scale of 0.8 gives 1.2.
        mapSheet()->addChild(_barricade);
        _barricade->setScale(BARRICADE_SCALE * scaleX);
        AlignUtil::centerTop(AlignUtil::stageRect(), _barricade, {0, -PINNED_BARRICADE_OVERHANG});
    }
}

// The focus of a border level may lie in the zone below: with zones of 50 levels, 50 asks for 49,
// which zone 1 does not hold, so the view goes to _currentLevel, the button of 50.
void Map3::scrollTo(int centerOnLevel) {
    const auto focus = mapLevel(focusFor(centerOnLevel));
    if (const auto target = focus ? focus : _currentLevel)
        mapSheet()->autoZoom(target->position());
    else
        setPosition(_viewBeforeBuild); // As a step up to a zone's bottom left it, say.
}

void Map3::removeGate(bool purchased, int lockId) {
    // The member is emptied first, so a second call does nothing and cullCreatures no longer
    // reckons with the gate.
    if (const auto gate = std::exchange(_gate, nullptr))
        gate->open(purchased, Context::levelsModel().getLock(lockId));
}

// Takes back the alpha that placeBarricade set. A barricade hidden for want of a closed row stays
// hidden.
void Map3::removeChests() {
    if (_barricade)
        _barricade->alpha = 1;
}

// First step of a page turn. _isPaging keeps further reports out until onZoneLoaded has built the
// new zone. The code -1 asks for the zone below and 1 for the one above, no further than
// furthestZone().
void Map3::onContentBoundsAdjusted(const ScreenEvent& event) {
    if (_isPaging)
        return;
    _isPaging = true;
    const int before = _levelsLimitIndex;
    int index = _levelsLimitIndex;
    if (event.vBoundsCode == -1)
        index = std::max(index - 1, 0);
    else if (event.vBoundsCode == 1 && index < furthestZone())
        ++index;
    setLimits(index);
    // There is no zone to go to, so the sheet is handed back at once, without a cover.
    if (index == before) {
        if (const auto sheet = mapSheet())
            sheet->setEnabled(true);
        _isPaging = false;
        return;
    }
    _hasCover = true;
    Context::root().showLoading();
    _pagingTimer.startOnce(PAGING_DELAY_MILLIS, {this, [this, code = event.vBoundsCode] { updateZone(code); }});
}

// Second step, under the cover. With zones of 50 levels and 62 completed, a step up from zone 0
// makes _mapIndex 1 and the centre 50, and asks for the atlases of 51. A step down from zone 1
// also centres on 50, but asks for those of 49.
void Map3::updateZone(int vCode) {
    // The screen that is coming may count on the atlases that are loaded now.
    if (Context::screensManager().isChanging())
        return;
    const bool isStepUp = vCode == 1 && _mapIndex >= 0;
    const bool isStepDown = vCode == -1 && _mapIndex > 0;
    int centre = 0;
    if (isStepDown)
        centre = (--_mapIndex + 1) * LEVELS_PER_SCREEN;
    else if (isStepUp)
        centre = ++_mapIndex * LEVELS_PER_SCREEN;
    centre = std::min(centre, Context::userModel().maxCompletedLevel());
    mapArea = _mapIndex + 1;
    // A zone's border level stands for the zone being entered, whose atlases are the ones wanted.
    int asked = centre;
    if (centre % BORDER_STEP == 0 && (isStepUp || isStepDown))
        asked += isStepUp ? 1 : -1;
    // The atlases are dropped before new ones are asked for, so that two zones' sets are not held
    // together.
    Context::assetsManager().removeAssets(AssetsMap::getMapSlicesForLevels(AssetsMap::ALL_LEVELS));
    if (const auto sheet = mapSheet()) {
        // Lower levels lie further down, so a step down enters the new zone at its top and a step
        // up at its bottom. startZone saves this position for scrollTo.
        if (isStepDown)
            sheet->moveToTop();
        else if (isStepUp)
            sheet->moveToBottom();
        sheet->setEnabled(true);
    }
    Context::assetsManager().loadAssets(AssetsMap::getMapSlicesForLevels(asked),
                                        {this, [this, centre] { onZoneLoaded(centre); }}, {}, true);
}

// Last step. The screen change is tested again because one may have begun during the load. The
// cover stays for another half second over the fresh layout.
void Map3::onZoneLoaded(int centre) {
    if (Context::screensManager().isChanging())
        return;
    updateMap(centre, {}, true);
    _isPaging = false;
    _pagingTimer.startOnce(COVER_DELAY_MILLIS, {this, &Map3::liftCover});
}

// The flag is cleared by the first call, so the timer and onDispose cannot both hide the cover.
void Map3::liftCover() {
    // A screen change takes the cover over, and lifts it when it is done.
    if (std::exchange(_hasCover, false) && !Context::screensManager().isChanging())
        Context::root().hideLoading();
}

void Map3::onEnterFrame() {
    if (y != _culledAtY)
        cull();
    if (ENABLE_ANIMATIONS)
        _creatures.sortByDepth(*_levels);
}

// layOutZone calls this directly, since new buttons have to be tested even when y is the same as
// before.
void Map3::cull() {
    _culledAtY = y;
    for (const auto& [number, button] : _mapLevels)
        button->isInBounds();
}

void Map3::updateMapAnimations() {
    _creaturesTimer.startOnce(CREATURES_DELAY_MILLIS, {this, &Map3::cullCreatures});
}

// y grows downwards, so the lowest barrier sets the line. A barricade at 900 gives 1000 and a gate
// at 800 gives 1100, so 1100 counts. With no barrier the start value closes nothing.
void Map3::cullCreatures() {
    double closedAbove = std::numeric_limits<double>::lowest();
    if (_barricade && _barricade->visible)
        closedAbove = _barricade->y + BARRICADE_CLEARANCE;
    if (_gate)
        closedAbove = std::max(closedAbove, _gate->y + GATE_CLEARANCE);
    if (_moreLevelsSign)
        closedAbove = std::max(closedAbove, _moreLevelsSign->y + SIGN_CLEARANCE);
    _creatures.cull(*_levels, closedAbove);
}

void Map3::onLevelStartPanel(const OpenPanelEvent& event) {
    setCurrentLevel(event.initObj.get<LevelStartData>().levelNo);
}

// For a level outside this zone the old button is hidden but stays _currentLevel, so
// currentLevelPos() still gives its place.
void Map3::setCurrentLevel(int levelNo) {
    if (_currentLevel)
        _currentLevel->hideMyself();
    if (const auto button = mapLevel(levelNo)) {
        _currentLevel = button;
        button->showMyself();
    }
}

void Map3::onFixLevel() {
    for (const auto& button : _mapLevels | std::views::values)
        if (button->levelToFix)
            delayedCall(STAR_POP_DELAY, {button, &MapLevel3::fixLevel});
}

} // namespace lumbrook
