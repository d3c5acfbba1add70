#pragma once

#include "core/ui/Screen.h"
#include "core/utils/ActionsQueue.h"
#include "platform/tween/Timer.h"

namespace lumbrook {

class Background;
class Game;
class HelpersBar;
class ScoreBar;
class SettingsPanel2;
class StarsBar;
class TasksBar;

/// The screen on which a level is played: the board over its backdrop, between two strips that carry the bars. It is
/// shown with a GameStartData, flies the chosen boosters in and then sets the board in motion.
class GameScreen : public Screen {
public:
    /// The "guide" booster was taken into this attempt.
    static inline bool ENABLE_EXTENDED_AIM = false;
    static inline bool ENABLE_CURRENT_LEVEL = true;
    // Bars that a phone's screen has no room for.
    static inline bool ENABLE_COINS = false;
    static inline bool ENABLE_CASH = false;
    static inline bool ENABLE_LIVES = false;
    static inline bool ENABLE_EXPERIENCE = false;
    static inline bool ENABLE_TOTAL_SCORE = false;
    static inline bool ENABLE_TARGET = false;

    void show(const InitObj& startObj) override;
    void hide() override;
    std::vector<std::string> getRequiredAssets(const InitObj& startObj) override;
    std::vector<std::string> getAssetsToUnload() override;

    // Null while the screen is hidden. The tasks bar is made after the board.
    const Ref<Game>& getGame() const { return _game; }
    const Ref<Background>& background() const { return _background; }
    const Ref<TasksBar>& taskBar() const { return _tasksBar; }
    const Ref<HelpersBar>& helpersBar() const { return _helpersBar; }

    /// The top edge of the bottom strip.
    double getBoardBottom() const;

    /// The "bombs" booster was taken into this attempt.
    bool fireballBoosterUsed = false;

protected:
    void onDispose() override;

private:
    void createChildren();
    void createOptionalBars();
    void subscribe();
    void clearView();
    void onResize();
    /// Drops the view, which the next show builds in the new language.
    void onLocaleChange();
    void onStartGame();

    void changeBackdrop(int level);
    /// The start of a level's play, once the screen has settled: the boosters fly in, then the board starts.
    void postponeStart();
    void distributeBoosters();
    std::optional<Point> prepareBooster(const std::string& booster);
    void onBoosterLanded(const std::string& booster);
    void startBoard();

    std::string _backdrop; // The running level's, which leaves with it.
    Ref<Game> _game;
    Ref<Background> _background;
    Ref<DisplayObject> _uiSupportTop;
    Ref<DisplayObject> _uiSupportBottom;
    Ref<HelpersBar> _helpersBar;
    Ref<ScoreBar> _scoreBar;
    Ref<StarsBar> _starsBar;
    Ref<TasksBar> _tasksBar;
    Ref<SettingsPanel2> _settingsPanel;
    ActionsQueue _levelStartQueue;
    int _queuedBoosters = 0;
    Timer _startTimer;
};

} // namespace lumbrook
