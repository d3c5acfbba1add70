/*
 * Holds the tutorials, picks the one that fits a trigger event, shows it in a panel and records it
 * when it closes. loadTutorials builds the list and subscribes to the events;
 * loadCompletedTutorials has to come after it, as it marks entries of that list as viewed. A
 * trigger leads through onCheckTutorials to showTutorial, which pauses the game, and a close event
 * leads to hideTutorial, which resumes it and sends a new trigger, so that one tutorial can bring
 * up the next. _current and _panel hold what is on screen, and two tables add effects to the start
 * and end of certain ids.
 */
#include "single/model/TutorialsModel.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/StorageManager.h"
#include "core/ui/TouchSheet.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/vos/TaskVO.h"
#include "single/view/GameApp.h"
#include "single/view/panels/level/BoostersSelector.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "single/view/screens/MapScreen.h"

#include <algorithm>
#include <charconv>

namespace lumbrook {

namespace {

constexpr std::string_view LEVEL_PREFIX = "level";
constexpr int DESKTOP_ONLY = 1;
// additionalConditions refuses this id on every screen, the game's included.
constexpr const char* NEVER_SHOWN = "level9_0_fullScreen";
/// The tutorials that may show away from a level: on the map, or over a level's start panel.
constexpr std::string_view SHOWN_OUTSIDE_LEVELS[] = {
    "level2_1_click",        "level2_1_play",  "level8_1_extraMoves", "level8_2_play",
    "level18_1_extendedAim", "level18_2_play", "level58_1_fireball",  "level58_2_play"};
/// Those whose cut-out a start effect takes away.
constexpr std::string_view EXPLANATIONS[] = {"level15_3_explanation", "level25_3_explanation", "level27_3_explanation"};

// What starting a tutorial sets off besides its panel. An empty text means that there is no such
// effect.
struct StartEffect {
    std::string_view id;
    std::string_view funnel;
    std::string_view freeBooster;
};

// The marketing tracker hears of the first tutorial's start.
constexpr std::string_view FIRST_TUTORIAL_STEP = "tutorial11";

// effectOf takes the first row with a matching id, so a second row for the same id would have no
// effect.
constexpr StartEffect START_EFFECTS[] = {
    {"level1_1_match3", "tutorial11", ""},
    {"level2_1_nutTask", "tutorial21", ""},
    {"level2_2_nutTask", "tutorial22", ""},
    {"level3_1_swap", "tutorial31", ""},
    {"level3_2_swap", "tutorial32", ""},
    {"level5_1_bank", "tutorial51", ""},
    {"level7_1_extraMoves", "", HelpersModel::MOVES_BONUS},
    {"level7_3_added", "tutorial71", ""},
    {"level8_1_extraMoves", "", HelpersModel::MOVES_BONUS},
    {"level8_1_ssCombo", "tutorial81", ""},
    {"level9_1_hammer", "tutorial91", HelpersModel::SMASH},
    {"level9_2_use", "tutorial92", ""},
    {"level10_1_match", "tutorial101", ""},
    {"level10_2_life", "tutorial102", ""},
    {"level11_1_timeLeft", "tutorial111", ""},
    {"level13_2_rainbow", "", HelpersModel::RAINBOW},
    {"level18_1_extendedAim", "", HelpersModel::GUIDE},
    {"level33_2_rocket", "", HelpersModel::ROCKET},
    {"level38_1_undo", "", HelpersModel::UNDO},
    {"level47_1_arrow", "", HelpersModel::SMASH},
    {"level58_1_fireball", "", HelpersModel::BOMBS},
    {"level143_1_fireball", "", HelpersModel::FAIRY},
};

// What closing a tutorial sets off. A field left out keeps a default that does nothing: empty
// text, 0 or false.
struct EndEffect {
    std::string_view id;
    std::string_view funnel;
    std::string_view restoredBooster;
    int leavesBoosterTutorials = 0; // A level number.
    bool clearsSelection = false;
    bool enablesMap = false;
};

// A booster made free in START_EFFECTS can get its cost back under a later id: level7_1_extraMoves
// makes the extra moves free and level7_3_added ends that. A change to one table therefore needs a
// look at the other.
constexpr EndEffect END_EFFECTS[] = {
    {.id = "level1_1_match3", .funnel = "tutorial11Click"},
    {.id = "level2_1_nutTask", .funnel = "tutorial21Click"},
    {.id = "level2_1_advance", .enablesMap = true},
    {.id = "level3_0_advance", .enablesMap = true},
    {.id = "level3_1_swap", .funnel = "tutorial31Click"},
    {.id = "level5_1_bank", .funnel = "tutorial51Click"},
    {.id = "level7_3_added",
     .restoredBooster = HelpersModel::MOVES_BONUS,
     .leavesBoosterTutorials = 7,
     .clearsSelection = true},
    {.id = "level8_3_extraMovesAdded", .restoredBooster = HelpersModel::MOVES_BONUS},
    {.id = "level9_2_use", .restoredBooster = HelpersModel::SMASH},
    {.id = "level12_3_added", .leavesBoosterTutorials = 12, .clearsSelection = true},
    {.id = "level13_2_rainbow", .restoredBooster = HelpersModel::RAINBOW},
    {.id = "level15_3_explanation", .leavesBoosterTutorials = 15, .clearsSelection = true},
    {.id = "level25_3_explanation", .leavesBoosterTutorials = 25, .clearsSelection = true},
    {.id = "level27_3_explanation", .leavesBoosterTutorials = 27, .clearsSelection = true},
    {.id = "level33_2_rocket", .restoredBooster = HelpersModel::ROCKET},
    {.id = "level38_1_undo", .restoredBooster = HelpersModel::UNDO},
    {.id = "level47_1_arrow", .restoredBooster = HelpersModel::SMASH},
    {.id = "level143_1_fireball", .restoredBooster = HelpersModel::FAIRY},
};

// Null when no row has the id. The pointer leads into the table itself, so the table has to
// outlive it.
template <class Effect>
const Effect* effectOf(std::span<const Effect> effects, std::string_view id) {
    const auto found = std::ranges::find(effects, id, &Effect::id);
    return found != effects.end() ? &*found : nullptr;
}

/// "level12_1_extraTime" belongs to level 12.
int levelOf(std::string_view id) {
    // An id without an underscore is taken whole, since substr accepts npos as a length. For
    // "level12_1_extraTime" the head is "level12", and the digits after its first five characters
    // give 12.
    const std::string_view head = id.substr(0, id.find('_'));
    // The prefix is skipped by its length and not compared. A head with nothing after it belongs
    // to level 0.
    if (head.size() <= LEVEL_PREFIX.size())
        return 0;
    int level = 0;
    // Without a leading digit from_chars leaves the level untouched, so the answer stays 0.
    std::from_chars(head.data() + LEVEL_PREFIX.size(), head.data() + head.size(), level);
    return level;
}

/// A number matches its decimal text, and no value matches no value.
bool looselyEqual(const Value& left, const Value& right) {
    // Settled before the texts are compared, so that a missing value is not matched by way of
    // whatever text it turns into.
    if (left.isNone() || right.isNone())
        return left.isNone() && right.isNone();
    return left.toText() == right.toText();
}

/// A list, a single entry made into a list, or nothing.
Value::List listOf(const Value& many, const Value& one) {
    // The plural field wins as soon as it holds anything: an empty list there gives no entries,
    // even when the single field is filled.
    if (many.isList())
        return many.items();
    if (!many.isNone())
        return {many};
    if (one.isList())
        return one.items();
    return one.isNone() ? Value::List() : Value::List{one};
}

TutorialVO fromRow(const TutorialRow& row) {
    TutorialVO tutorial;
    tutorial.id = row.id;
    tutorial.type = row.type;
    tutorial.text = "tutorial_" + tutorial.id;
    tutorial.title = "tutorial_title_" + tutorial.id;
    tutorial.trigger = row.trigger[0].textOr("");
    tutorial.triggerValue = row.trigger[1];
    tutorial.panel = row.panel;
    tutorial.bubbles = listOf(row.bubbles, row.bubble);
    // Touch areas fall back to the cut-outs when the row names none. The row's fields are tested
    // and not the resulting list, so an explicit empty list means no touch areas instead of a copy
    // of the cut-outs.
    const bool hasTouches = !row.touchBubbles.isNone() || !row.touchBubble.isNone();
    tutorial.touchBubbles = hasTouches ? listOf(row.touchBubbles, row.touchBubble) : tutorial.bubbles;
    if (const Value& offset = row.bubblesOffset; offset.isObject())
        tutorial.bubblesOffset = Point(offset["x"].numberOr(0), offset["y"].numberOr(0));
    tutorial.bubblesScale = row.bubblesScale;
    tutorial.bubbleOrigin = row.bubbleOrigin;
    tutorial.stickToOppositeEdge = row.stickToOppositeEdge;
    tutorial.boardBubble = row.boardBubble;
    tutorial.invisibleBubble = row.invisibleBubble;
    tutorial.animation = row.animation;
    tutorial.arrow = row.arrow;
    tutorial.skipButton = row.skipButton;
    tutorial.level = levelOf(tutorial.id);
    tutorial.persistency = row.persistency;
    // Made an object in any case, because later checks look up keys such as "inQuest" and
    // "repeatable" in it.
    tutorial.data = row.data.isObject() ? row.data : Value::object();
    return tutorial;
}

} // namespace

std::vector<double> TutorialVO::allowShootingArea() const {
    std::vector<double> area;
    for (const Value& each : data["allowShootingArea"].isList() ? data["allowShootingArea"].items() : Value::List())
        area.push_back(each.numberOr(0));
    // Fewer than four numbers count as no area, so a caller gets either an empty list or at least
    // four values.
    return area.size() >= 4 ? area : std::vector<double>();
}

Value TutorialVO::toObject() const {
    const Value offset = bubblesOffset ? Value::object({{"x", bubblesOffset->x}, {"y", bubblesOffset->y}}) : Value();
    return Value::object({{"id", id},
                          {"type", type},
                          {"text", text},
                          {"title", title},
                          {"textParams", Value::List(textParams)},
                          {"trigger", trigger},
                          {"triggerValue", triggerValue},
                          {"panel", panel},
                          {"bubbles", bubbles},
                          {"touchBubbles", touchBubbles},
                          {"bubblesOffset", offset},
                          {"bubblesScale", bubblesScale},
                          {"bubbleOrigin", bubbleOrigin},
                          {"stickToOppositeEdge", stickToOppositeEdge},
                          {"boardBubble", boardBubble},
                          {"invisibleBubble", invisibleBubble},
                          {"animation", animation},
                          {"icon", icon},
                          {"arrow", arrow},
                          {"skipButton", skipButton},
                          {"viewed", viewed},
                          {"persistency", persistency},
                          {"data", data}});
}

// Loading.

void TutorialsModel::loadTutorials(const std::vector<TutorialRow>& rows) {
    if (!TUTORIALS_ENABLED)
        return;
    // The rows can be loaded more than once. The flag keeps the handlers from being subscribed
    // again, which would run them several times for one event.
    if (!std::exchange(_isListening, true)) {
        Context::dispatcher().on(TutorialEvent::TRIGGER_TUTORIAL, this, &TutorialsModel::onCheckTutorials);
        Context::dispatcher().on(TutorialEvent::CLOSE_TUTORIAL, this, &TutorialsModel::hideTutorial);
        Context::dispatcher().on(ScreenEvent::RESIZE, this, &TutorialsModel::onResize);
    }
    // The new entries start without the viewed marks taken from the completed ones, until
    // loadCompletedTutorials runs again. A tutorial on screen stays alive through _current.
    _tutorials.clear();
    for (const TutorialRow& row : rows) {
        // A row without a platform counts as 0 and is kept.
        if (row.platform.value_or(0) == DESKTOP_ONLY)
            continue;
        _tutorials.push_back(std::make_shared<TutorialVO>(fromRow(row)));
    }
}

void TutorialsModel::loadTutorials(const Value& rows) {
    // Anything but a list is read as an empty one, which clears the tutorials.
    loadTutorials(fromValue<std::vector<TutorialRow>>(rows.isList() ? rows : Value::list()));
}

void TutorialsModel::loadCompletedTutorials(const Value& completed) {
    _completedTutorials = Value::object();
    if (!TUTORIALS_ENABLED)
        return;
    if (completed.isObject())
        _completedTutorials = completed;
    for (const Ref<TutorialVO>& tutorial : _tutorials) {
        if (_completedTutorials.has(tutorial->id))
            tutorial->viewed = true;
    }
    storeCompleted();
}

void TutorialsModel::storeCompleted() {
    Context::storageManager().userData().set("tutorials", _completedTutorials);
    Context::storageManager().flushData();
}

// Questions.

Ref<TutorialVO> TutorialsModel::getTutorial(std::string_view id) const {
    const auto found = std::ranges::find(_tutorials, id, &TutorialVO::id);
    return found != _tutorials.end() ? *found : nullptr;
}

bool TutorialsModel::isTutorialToDisplay(int level) const {
    return std::ranges::any_of(_tutorials,
                               [level](const Ref<TutorialVO>& each) { return each->level == level && !each->viewed; });
}

std::vector<std::string> TutorialsModel::getTutorialToDisplay(int level) const {
    std::vector<std::string> bundles;
    for (const Ref<TutorialVO>& each : _tutorials) {
        // Adds one name per matching tutorial, so two animated ones of level 7 give "tutorial_7"
        // twice.
        if (each->level == level && !each->viewed && !each->animation.empty())
            bundles.push_back("tutorial_" + std::to_string(level));
    }
    return bundles;
}

bool TutorialsModel::isTutorialDisplayed(std::string_view id) const {
    const Ref<TutorialVO> current = currentTutorial();
    // An empty id asks whether any tutorial is on screen.
    return current && (id.empty() || current->id == id);
}

bool TutorialsModel::isBoosterTutorial(int levelNo) const {
    return std::ranges::count(BOOSTER_TUTORIALS, levelNo) > 0;
}

Ref<TutorialVO> TutorialsModel::currentTutorial() const {
    return isPanelLost() ? nullptr : _current;
}

Ref<TutorialPanel> TutorialsModel::tutorialPanel() const {
    return isPanelLost() ? nullptr : _panel;
}

void TutorialsModel::registerOrigin(std::string_view name, Ptr<DisplayObject> object) {
    _origins.insert_or_assign(std::string(name), ref(object.get()));
}

bool TutorialsModel::isPanelLost() const {
    // hideTutorial and onResize empty _panel themselves, so a disposed panel still held here was
    // taken away by something else. The getters then answer null, and forgetLostPanel clears the
    // state on the next event.
    return _current && _panel && _panel->isDisposed();
}

void TutorialsModel::forgetLostPanel() {
    if (!isPanelLost())
        return;
    _panel = nullptr;
    _current = nullptr;
    // showTutorial had paused the game, and hideTutorial, which would have resumed it, did not run
    // for this panel.
    Context::gameModel().resumeGame();
}

// Showing and closing.

void TutorialsModel::onCheckTutorials(const TutorialEvent& event) {
    forgetLostPanel();
    const auto found = std::ranges::find_if(_tutorials, [&](const Ref<TutorialVO>& each) {
        // The first match wins, so the order of the rows decides between tutorials with the same
        // trigger. During a quest, a row also needs "inQuest" in its data.
        return !each->viewed && each->trigger == event.trigger &&
               looselyEqual(each->triggerValue, event.triggerValue) && additionalConditions(*each) &&
               (!Context::gameModel().isQuest || each->data["inQuest"].boolOr(false));
    });
    if (found != _tutorials.end())
        showTutorial(*found);
}

bool TutorialsModel::additionalConditions(const TutorialVO& tutorial) const {
    if (tutorial.id == NEVER_SHOWN)
        return false;
    return Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN ||
           std::ranges::count(SHOWN_OUTSIDE_LEVELS, tutorial.id) > 0;
}

void TutorialsModel::showTutorial(const Ref<TutorialVO>& tutorial, bool playSound) {
    forgetLostPanel();
    // A tutorial that comes while another is up is dropped, not queued. It is not marked as viewed
    // either, so a later trigger can still show it.
    if (_current)
        return;
    _current = tutorial;
    // Has to run before the panel is created: it may clear the cut-outs and fill in the text's
    // parameters, and the panel is handed this tutorial as its initObj.
    onTutorialStart(*tutorial);
    _panel = Context::popUpManager().createPanel<TutorialPanel>({
        .id = "tutorialPanel",
        .transition = PopUpManager::PANEL_FADE,
        .initObj = *tutorial,
        .centerOnScreen = false,
        .fitToScreen = false,
        .lockBackground = false,
        .sounds = PanelSounds{playSound ? "tutorialPanel" : "", ""},
    });
    // Keeps the tutorial from matching again from now on. The stored record follows in
    // hideTutorial, and for persistent tutorials alone.
    if (!tutorial->data["repeatable"].boolOr(false))
        tutorial->viewed = true;
    Context::gameModel().pauseGame(false);
}

void TutorialsModel::hideTutorial(const TutorialEvent& event) {
    forgetLostPanel();
    // A close event that names another tutorial is ignored, so a late one cannot take down its
    // successor. An empty id closes whatever is showing.
    if (!_current || !_panel || (!event.tutorialId.empty() && event.tutorialId != _current->id))
        return;
    const Ref<TutorialVO> closed = _current; // Until the end effects have run, it is still the one on screen.
    if (closed->persistency) {
        Context::callsMap().setTutorialStep(closed->id);
        // A repeatable tutorial reports its step to the server but is not recorded as completed,
        // so the next load does not mark it as viewed.
        if (!closed->data["repeatable"].boolOr(false))
            _completedTutorials.set(closed->id, true);
        storeCompleted();
    }
    // Emptied before close(), so that the closing panel does not count as a lost one and
    // currentTutorial() still answers during the end effects.
    const Ref<TutorialPanel> panel = std::exchange(_panel, nullptr);
    panel->close();
    if (event.closeImmidiately)
        panel->visible = false;
    Context::gameModel().resumeGame();
    onTutorialEnd(*closed);
    // Must come before the dispatch: a tutorial waiting for this one to close is shown from that
    // event, and showTutorial returns early while _current is set.
    _current = nullptr;
    Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL,
                                   {.trigger = TUTORIAL_TRIGGER_TUTORIAL_CLOSED, .triggerValue = closed->id});
}

void TutorialsModel::onResize() {
    forgetLostPanel();
    if (!_current)
        return;
    PopUpManager& popUps = Context::popUpManager();
    if (_panel)
        popUps.removePanel(std::exchange(_panel, nullptr));
    // Emptied so that showTutorial accepts the tutorial again after the delay; the callback holds
    // its own reference until then.
    Ref<TutorialVO> tutorial = std::exchange(_current, nullptr);
    delayedCall(RESHOW_DELAY, {this, [this, tutorial] { reshow(tutorial); }});
}

void TutorialsModel::reshow(Ref<TutorialVO> tutorial) {
    // Another tutorial may have been triggered during the delay. It stays, and the earlier one is
    // not brought back. The false leaves out the opening sound.
    if (!_current)
        showTutorial(tutorial, false);
}

void TutorialsModel::onTutorialStart(TutorialVO& tutorial) {
    if (const StartEffect* effect = effectOf<StartEffect>(START_EFFECTS, tutorial.id)) {
        if (!effect->freeBooster.empty())
            Context::helpersModel().makeZeroCost(effect->freeBooster);
        if (!effect->funnel.empty())
            FunnelController::funnel(effect->funnel);
        if (effect->funnel == FIRST_TUTORIAL_STEP)
            Context::productsModel().trackEvent(FIRST_TUTORIAL_STEP);
    }
    if (std::ranges::count(EXPLANATIONS, tutorial.id) > 0) {
        // This changes the entry in the list itself, so the cut-outs stay away when the tutorial
        // is shown again after a resize.
        tutorial.bubbles.clear();
        tutorial.touchBubbles.clear();
        tutorial.boardBubble = true;
    }
    if (tutorial.id == "level81_1_tasks" && !Context::gameModel().tasks.empty())
        tutorial.textParams = {Context::gameModel().tasks.front().amount};
}

void TutorialsModel::onTutorialEnd(const TutorialVO& tutorial) {
    const EndEffect* effect = effectOf<EndEffect>(END_EFFECTS, tutorial.id);
    if (!effect)
        return;
    if (!effect->funnel.empty())
        FunnelController::funnel(effect->funnel);
    if (effect->enablesMap) {
        // The map screen or its touch sheet may not exist at this point, and then there is nothing
        // to enable.
        if (const auto map = as<MapScreen>(Context::screensManager().getScreen(GameApp::MAP_SCREEN));
            map && map->mapTouchSheet())
            map->mapTouchSheet()->setEnabled(true);
    }
    if (!effect->restoredBooster.empty())
        Context::helpersModel().restoreNormalCost(effect->restoredBooster);
    if (effect->clearsSelection)
        BoostersSelector::clearSelectedBoosters();
    // From here on isBoosterTutorial() answers false for this level.
    if (effect->leavesBoosterTutorials != 0)
        std::erase(BOOSTER_TUTORIALS, effect->leavesBoosterTutorials);
}

void TutorialsModel::onDispose() {
    _panel = nullptr;
    _current = nullptr;
    Object::onDispose();
}

} // namespace lumbrook
