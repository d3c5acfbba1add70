#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Context;
class LoadingIndicator;
class StartScreen;
struct KeyboardEvent;

/// The root of the display tree and the global event dispatcher. It owns the Context, and with it every manager and
/// model, from the moment it reaches the stage.
class GameApp : public Sprite {
public:
    static constexpr const char* START_SCREEN = "startScreen";
    static constexpr const char* MAP_SCREEN = "mapScreen";
    static constexpr const char* GAME_SCREEN = "gameScreen";
    static constexpr const char* STORY_SCREEN = "storyScreen";
    static constexpr const char* CAMP_SCREEN = "campScreen";
    static constexpr const char* TREASURE_HUNT_SCREEN = "treasureHuntScreen";
    static constexpr const char* TREASURE_CLIMB_SCREEN = "treasureClimbScreen";

    GameApp();
    ~GameApp() override;

    /// Makes the seven screens and registers them with the screens manager.
    void createScreens();
    StartScreen& startScreen() const { return *_startScreen; }

    /// Closes the clouds over the screen, and opens them again.
    void showLoading();
    void hideLoading();
    LoadingIndicator& loadingIndicator() const { return *_loadingIndicator; }
    /// Made once the context is, after the loading chain has started.
    bool hasLoadingIndicator() const { return _loadingIndicator != nullptr; }

    /// The developer's frame statistics, centred at the top of the stage.
    void showStats();

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onAddedToStage();
    /// After a lost graphics context: the screens lay themselves out again, and the root shows.
    void onTexturesRestored();
    void onKeyDown(const KeyboardEvent& event);

    std::unique_ptr<Context> _context;
    Ref<StartScreen> _startScreen;
    Ref<LoadingIndicator> _loadingIndicator;
    Ref<DisplayObject> _stats;
};

} // namespace lumbrook
