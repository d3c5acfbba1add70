#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Timer.h"
#include "single/view/components/map/MapCreatures.h"

#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace lumbrook {

class Barricade;
class MapGate;
class MapLevel3;
class TouchSheet;
struct OpenPanelEvent;
struct ScreenEvent;

/// One zone of the campaign, as the content of a TouchSheet: a column of ground slices with the level buttons on it,
/// closed off above the last open row. Pulling against an end pages to the neighbouring zone.
///
/// Zones count from 0. The last level of one is also the first of the next.
class Map3 : public Sprite {
public:
    /// Whether the map's creatures are made and kept in depth order.
    static inline bool ENABLE_ANIMATIONS = true;
    static constexpr int LEVELS_PER_SCREEN = 200;
    static constexpr double MAP_TILE_WIDTH = 1024;
    static constexpr double MAP_TILE_HEIGHT = 151;
    /// The atlases of the ground's slices, which the map draws as wide as the stage.
    static constexpr std::string_view SLICE_ATLASES = "mapslices";
    static double drawnScale();

    /// The zone that is shown to centre on a level.
    static int zoneOf(int centerOnLevel);
    /// The zone of the first level without stars.
    static int furthestZone();

    /// The 1-based number of the zone paged to last, which outlives the map: the map screen loads its ground.
    static inline int mapArea = 0;

    /// Builds anew the zone that the centre picks and scrolls to it. Without `showZone` the zone is the centre's;
    /// with it, the one paged to, unless `resetMap` makes it the centre's again. `forceShowNextLevel` centres a
    /// request for no level on the first level without stars. The stars of `showLevelWon` wait for
    /// MapEvent::FIX_LEVEL. Nothing is made of `pendingEvents`.
    void updateMap(int centerOnLevel, const std::vector<Value>& pendingEvents = {}, bool showZone = false,
                   bool forceShowNextLevel = false, int showLevelWon = -1, bool resetMap = false);
    /// Builds part of the level's zone ahead of updateMap(), a bounded part a call, while it is hidden: true, with
    /// nothing done, once updateMap() with that level has only to place what was built.
    bool prepareMap(int centerOnLevel);
    /// Asks for the zone above (a `vBoundsCode` of 1) or below (-1).
    void onContentBoundsAdjusted(const ScreenEvent& event);
    /// Soon starts the creatures that are in view and stops the others.
    void updateMapAnimations();
    /// Pages to the zone above (1) or below (-1): loads its ground, then builds it around the level the two share.
    void updateZone(int vCode);
    /// The level's stars wait, hidden, for MapEvent::FIX_LEVEL.
    void setLevelToPop(int levelNo);
    /// A gate that was bought also gives up its boosters.
    void removeGate(bool purchased = false, int lockId = 0);
    /// The treasure chests have ended, and the map's own barricade is back.
    void removeChests();

    int zone() const { return _zone; }
    /// The first and last level of the zone to be built, or -1 before any.
    int lowLimit = -1;
    int highLimit = -1;
    /// Where the player's avatar stands, or (0, 0).
    Point currentLevelPos() const;
    /// The buttons of the zone, by level number.
    const std::map<int, Ref<MapLevel3>>& mapLevels() const { return _mapLevels; }
    /// Null for a level outside the zone.
    Ref<MapLevel3> mapLevel(int levelNo) const;
    /// The layer of the buttons and of all that stands among them. It is emptied by every build.
    const Ref<Sprite>& levels() const { return _levels; }
    Ref<TouchSheet> mapSheet() const { return _sheet.lock(); }
    void setMapSheet(const Ref<TouchSheet>& sheet);

    /// Only the ground counts.
    Rectangle localBounds() const override;

protected:
    void setUp() override;
    void onDispose() override;

private:
    /// The level the view rests on; a request for none looks for the player's next one.
    int focusOf(int centerOnLevel, bool forceShowNextLevel);
    void setLimits(int zoneIndex);
    void layOutZone(int zone, int centerOnLevel, int focus, int showLevelWon);
    /// Makes the zone's ground and buttons, which openLevels() then builds.
    void startZone(int zone);
    void clear();
    void createGroundAndButtons();
    void createGround(const std::vector<int>& slices);
    /// Builds the next of the zone's buttons, up to that many.
    void openLevels(std::size_t count);
    void showArrowHints();
    void createMoreLevelsSign();
    void placeBarricade();
    void scrollTo(int centerOnLevel);

    void onZoneLoaded(int centre);
    void liftCover();

    void onEnterFrame();
    void cull();
    void cullCreatures();
    void onLevelStartPanel(const OpenPanelEvent& event);
    void setCurrentLevel(int levelNo);
    void onFixLevel();

    Weak<TouchSheet> _sheet;
    Ref<Sprite> _ground;
    Ref<Sprite> _levels;
    MapCreatures _creatures; // In the layer of the buttons.
    Ref<Barricade> _barricade;
    Ref<MapGate> _gate;
    Ref<Sprite> _moreLevelsSign;

    std::map<int, Ref<MapLevel3>> _mapLevels;
    std::map<int, int> _level2rowMap; // The row of each level of the zone.
    std::map<int, Ref<MapLevel3>>::iterator _nextToOpen = _mapLevels.end();
    std::optional<int> _startedZone;    // Its buttons wait for openLevels().
    Ref<MapLevel3> _currentLevel;       // Where the player's avatar stands.
    Ref<MapLevel3> _firstUnwonLevel;    // Null in a zone that is all won.
    Ref<MapLevel3> _latestVisibleLevel; // The end of the open row.
    int _zone = 0;                      // Built.
    int _levelsLimitIndex = -1;         // To be built: the zone of lowLimit and highLimit.
    int _mapIndex = -1;                 // Paged to: where the steps of paging start.
    int _lastNextNewLevel = 0;          // The player's next level, as a request for none found it last.
    int _rows = 0;
    double _culledAtY = std::numeric_limits<double>::quiet_NaN(); // None at first, so the first frame counts as a move.
    Point _viewBeforeBuild; // Where the sheet held the map when the zone's build began.

    bool _isPaging = false;
    bool _hasCover = false;
    Timer _pagingTimer;
    Timer _creaturesTimer;
};

} // namespace lumbrook
