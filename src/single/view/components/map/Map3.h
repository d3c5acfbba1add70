#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Timer.h"

#include <map>
#include <optional>
#include <string_view>

namespace lumbrook {

class Barricade;
class MapCreatures;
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

    /// Builds the level's zone anew and scrolls to it. The stars of `showLevelWon` wait for MapEvent::FIX_LEVEL.
    void updateMap(int centerOnLevel, int showLevelWon = 0);
    /// Builds part of the level's zone ahead of updateMap(), a bounded part a call, while it is hidden: true, with
    /// nothing done, once updateMap() with that level has only to place what was built.
    bool prepareMap(int centerOnLevel);
    /// Asks for the zone above (a `vBoundsCode` of 1) or below (-1).
    void onContentBoundsAdjusted(const ScreenEvent& event);
    /// Soon starts the creatures that are in view and stops the others.
    void updateMapAnimations();
    /// A gate that was bought also gives up its boosters.
    void removeGate(bool purchased = false, int lockId = 0);
    /// The treasure chests have ended, and the map's own barricade is back.
    void removeChests();

    int zone() const { return _zone; }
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
    void showZone(int zone, int centerOnLevel, int showLevelWon);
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

    void updateZone(int zone);
    void onZoneLoaded(int zone);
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
    Ref<MapCreatures> _creatures;
    Ref<Barricade> _barricade;
    Ref<MapGate> _gate;
    Ref<Sprite> _moreLevelsSign;

    std::map<int, Ref<MapLevel3>> _mapLevels;
    std::map<int, Ref<MapLevel3>>::iterator _nextToOpen = _mapLevels.end();
    std::optional<int> _startedZone;    // Its buttons wait for openLevels().
    Ref<MapLevel3> _currentLevel;       // Where the player's avatar stands.
    Ref<MapLevel3> _firstUnwonLevel;    // Null in a zone that is all won.
    Ref<MapLevel3> _latestVisibleLevel; // The end of the open row.
    int _zone = 0;
    int _rows = 0;
    double _culledAtY = 0;

    bool _isPaging = false;
    bool _hasCover = false;
    Timer _pagingTimer;
    Timer _creaturesTimer;
};

} // namespace lumbrook
