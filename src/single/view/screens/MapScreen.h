#pragma once

#include "core/ui/Screen.h"

#include <optional>

namespace lumbrook {

class Button;
class Map3;
class MapCornerButtons;
class MapSideButtons;
class TouchSheet;
struct MapEvent;
struct MouseEvent;

/// The hub between levels: the level map with the bars and buttons around it. It takes a MapShowData, is built anew
/// for every visit and brings up the pop-ups that wait for the player.
class MapScreen : public Screen {
public:
    // What the screen builds. The start-up and the game data set some of them.
    static inline bool ENABLE_COINS = true;
    static inline bool ENABLE_CASH = true;
    static inline bool ENABLE_MAP_HIGHSCORES = true;
    static inline bool ENABLE_SCROLL_MOUSE = true;
    static inline bool ENABLE_PROGRESSIVE_SALE = true;
    static inline bool ENABLE_SPECIAL_SALE = false;
    static inline bool ENABLE_NEW_PLAYER_DEAL = false; // Whether the new-player offer shows; each refresh decides.
    static inline bool ENABLE_DAILY_BONUS = true;
    static inline bool ENABLE_VIP_LOUNGE = true;
    static inline bool ENABLE_DAILY_QUEST = true;
    static inline bool ENABLE_TREASURE_HUNT = true; // Each visit: whether the hunt runs.
    static inline bool ENABLE_TREASURE_CLIMB = true;
    static inline bool ENABLE_KEYS = true;
    static inline bool ENABLE_TOURNEY = true;
    static inline bool ENABLE_PERMANENT_HELPERS = false;
    // For the more panel.
    static inline bool ENABLE_GIFTS = true;
    static inline bool ENABLE_MORE_GAMES = true;
    /// Gates close the map's stretches.
    static inline bool ENABLE_MAP_LOCKS = true;
    // Set, and read by no part of this game.
    static inline bool ENABLE_EXPERIENCE = false;
    static inline bool ENABLE_TOTAL_SCORE = false;
    static inline bool ENABLE_PROFILE = false;
    static inline bool ENABLE_SCROLL_BUTTONS = false;
    static inline bool ENABLE_MAP_SCROLLER = true;
    static inline bool ENABLE_STORY = true;
    static inline bool ENABLE_CAMP = true;

    /// The map screen while it is the current screen and is built, else null.
    static Ref<MapScreen> current();

    void show(const InitObj& startObj) override;
    void hide() override;
    std::vector<std::string> getRequiredAssets(const InitObj& startObj) override;
    std::vector<std::string> getAssetsToUnload() override;

    // These do nothing, or give null, while the screen is not built.
    void updateButtons();
    void repositionSaleBar();
    const Ref<Map3>& map() const { return _map; }
    const Ref<TouchSheet>& mapTouchSheet() const { return _sheet; }
    Ref<Button> tourneyButton() const;

private:
    /// A build of the view, in parts.
    struct Build {
        int centerOnLevel = 0;
        int showLevelWon = 0;
        int part = 0;
    };

    /// Where the map is centred, and which level's stars pop.
    Build planBuild(const InitObj& startObj) const;
    void build(int centerOnLevel, int showLevelWon);
    /// True once only finishBuild() is left.
    bool buildPart();
    void finishBuild();
    /// Lays the map out for a visit, and soon asks for its creatures. -1 for no level won.
    void layOutMap(int centerOnLevel, int showLevelWon);
    void createChildren();
    void createTopBar();
    void createPermanentHelpers();
    void clear();
    void subscribe();
    /// Where the build centres the map.
    int chooseCenter(const InitObj& startObj) const;
    /// Where the show centres it: the merged progress, then the saved position, the level asked for or the current
    /// one. Takes up the merge and the saved position.
    int takeCenter(const InitObj& startObj);
    static int reachable(int center);
    /// The level in the middle of the view; 0 when none is in view, and the next level before the map has any.
    int mapPosition() const;
    void saveLastMapPos();
    void adoptMergedProgress();
    void loadMapAnimations(int centerOnLevel, int showLevelWon);
    /// The view is built again around the same level.
    void rebuild(int showLevelWon);
    void onLocaleChange();
    void onResize();
    /// The bars about the middle of the top, the sale bars at the right edge.
    void placeBars();
    void onLatestVisibleLevel(const MapEvent& event);
    void onScrollEnd();
    void onWheel(const MouseEvent& event);

    Ref<Map3> _map;
    Ref<TouchSheet> _sheet;
    Ref<Sprite> _ladder;
    Ref<Sprite> _coinsBar;
    Ref<Sprite> _livesBar;
    Ref<Sprite> _settingsControl;
    Ref<MapSideButtons> _buttonsContainer; // The side column.
    Ref<MapCornerButtons> _cornerButtons;
    Ref<Sprite> _specialSaleBar;
    Ref<Sprite> _progressiveSaleBar;
    int _lastMapPosition = 0; // A level, kept for the next visit.
    std::optional<Build> _build;
    /// Whether the view being built for a new language pops the stars of the won level at once.
    bool _popsWonLevel = false;
};

} // namespace lumbrook
