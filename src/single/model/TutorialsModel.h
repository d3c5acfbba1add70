#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"
#include "platform/tween/Duration.h"
#include "single/model/TutorialHighlight.h"
#include "single/model/vos/TutorialVO.h"

#include <map>
#include <string_view>

namespace lumbrook {

class DisplayObject;
class TutorialPanel;
struct TutorialEvent;

/// Decides which tutorial shows when, shows it over everything, and remembers those the player has finished.
///
/// Game code asks for tutorials with TutorialEvent::TRIGGER_TUTORIAL and closes them with CLOSE_TUTORIAL. One shows
/// at a time, and the level pauses under it. Closing one asks at once for a tutorial chained to it (the trigger
/// "tutorialClosed" with its id), so that a lesson of several steps runs without a gap.
class TutorialsModel : public Object {
public:
    static constexpr const char* SIMPLE_CLICK_TUTORIAL = "simpleClick"; // Any tap closes it.
    static constexpr const char* FORCED_CLICK_TUTORIAL = "forcedClick";
    static constexpr const char* NORMAL_CLICK_TUTORIAL = "normalClick";

    static constexpr const char* TUTORIAL_TRIGGER_TUTORIAL_CLOSED = "tutorialClosed";
    static constexpr const char* TUTORIAL_TRIGGER_GAME_STARTED = "gameStarted";
    static constexpr const char* TUTORIAL_TRIGGER_RETURN_TO_MAP = "returnToMap";
    static constexpr const char* TUTORIAL_TRIGGER_LEVEL_START_PANEL = "levelStartPanel";
    static constexpr const char* TUTORIAL_TRIGGER_FIRE_MODE = "fireMode";
    static constexpr const char* TUTORIAL_TRIGGER_BUTTERFLIES_LAND = "butterfliesLand";
    static constexpr const char* TUTORIAL_TRIGGER_TOXIC_OPEN = "toxicOpen";
    static constexpr const char* TUTORIAL_TRIGGER_SHOT = "shot";
    static constexpr const char* TUTORIAL_TRIGGER_CLIMB_FAIL = "climbFail";

    static constexpr const char* TUTORIAL_BUBBLE_ELLIPSE = "ellipse";
    static constexpr const char* TUTORIAL_BUBBLE_ELLIPSE_2 = "ellipse2";
    static constexpr const char* TUTORIAL_BUBBLE_RECT = "rect";
    static constexpr const char* TUTORIAL_BUBBLE_ROUND_RECT = "roundRect";

    static inline bool TUTORIALS_ENABLED = false;
    /// The levels whose start panel does not pick the boosters that the player chose last time.
    static inline std::vector<int> BOOSTER_TUTORIALS = {7, 12, 15, 25, 27};
    /// The tutorials that point at a button of the in-game booster bar, which then keeps its tooltips hidden.
    static constexpr std::string_view BOOSTER_BAR_TUTORIALS[] = {
        "level13_2_rainbow", "level33_2_rocket", "level47_1_arrow", "level143_1_fireball", "level38_1_undo"};
    /// How long a tutorial stays away after the stage has changed its size.
    static constexpr Duration RESHOW_DELAY = milliseconds(100);

    /// Takes the game data's rows, forgetting which tutorials were seen.
    void loadTutorials(const std::vector<TutorialRow>& rows);
    /// The game data's TUTORIALS as they come.
    void loadTutorials(const Value& rows);
    /// Takes the ids of the tutorials the player has finished, and keeps them in the player's record.
    void loadCompletedTutorials(const Value& completed);

    Ref<TutorialVO> getTutorial(std::string_view id) const;
    const std::vector<Ref<TutorialVO>>& tutorials() const { return _tutorials; }
    bool isTutorialToDisplay(int level) const;
    /// The animation bundles that a level's tutorials still need, one name for each of them.
    std::vector<std::string> getTutorialToDisplay(int level) const;
    /// Whether a tutorial is on screen, and with an id, whether it is that one.
    bool isTutorialDisplayed(std::string_view id = {}) const;
    bool isBoosterTutorial(int levelNo) const;
    /// The tutorial on screen, or null.
    Ref<TutorialVO> currentTutorial() const;
    Ref<TutorialPanel> tutorialPanel() const;
    void hideTutorial(const TutorialEvent& event);
    void registerOrigin(std::string_view name, Ptr<DisplayObject> object);

    /// A highlight entry as a rectangle; a board cell stays in cells until transformBoardBubble().
    static TutorialHighlight processBubble(const Value& entry, std::string_view shape = {}, int levelPlaceholder = 0);
    /// A board cell's highlight on the stage, as the running board shows it.
    static TutorialHighlight transformBoardBubble(const TutorialHighlight& highlight);

protected:
    void onDispose() override;

private:
    void onCheckTutorials(const TutorialEvent& event);
    bool additionalConditions(const TutorialVO& tutorial) const;
    void showTutorial(const Ref<TutorialVO>& tutorial, bool playSound = true);
    void onResize();
    void reshow(Ref<TutorialVO> tutorial);
    void onTutorialStart(TutorialVO& tutorial);
    void onTutorialEnd(const TutorialVO& tutorial);
    void storeCompleted();
    /// A panel that somebody else disposed of (closing all panels) has taken its tutorial with it.
    bool isPanelLost() const;
    void forgetLostPanel();

    std::vector<Ref<TutorialVO>> _tutorials;
    Ref<TutorialVO> _current;
    Ref<TutorialPanel> _panel;
    Value _completedTutorials = Value::object();
    std::map<std::string, Weak<DisplayObject>, std::less<>> _origins;
    bool _isListening = false;
};

} // namespace lumbrook
