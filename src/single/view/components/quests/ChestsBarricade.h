#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace lumbrook {

class AnimationClip;
class ChestAward;
class MapLevel3;
class TextField;

/// Stands in for the map's barricade while the treasure chests run: a board with the countdown, and the chests'
/// levels in a row below it. Its origin is the bottom left.
class ChestsBarricade : public Sprite {
public:
    static constexpr double LEVEL_SPACING = 188;

    /// A still picture of a chest's level, by chest number from 1. Its chest falls in with dropChests().
    void addLevel(int levelIndex, int levelId);
    void dropChests();
    /// The chest that is being awarded leaves its place.
    void hideLevel(int chest);
    /// The award of the chest just won: its level leaves the row, and its chest opens over the map. Null when the
    /// chest's clip is missing.
    Ref<ChestAward> awardPrizes();
    void setVisible(bool isVisible);

protected:
    void setUp() override;

private:
    void onTick();

    Ref<AnimationClip> _clip;
    Ref<TextField> _txtDate;
    Ref<Sprite> _levels;
    std::map<int, Ref<MapLevel3>> _chestLevels;
};

} // namespace lumbrook
