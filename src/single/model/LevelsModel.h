#pragma once

#include "platform/runtime/Object.h"
#include "single/model/vos/ChestVO.h"
#include "single/model/vos/LevelVO.h"
#include "single/model/vos/LockVO.h"
#include "single/model/vos/MapAnimationVO2.h"

namespace lumbrook {

/// The catalogue of levels, with the map's gates, chests and creatures. It parses a layout when the level is first
/// needed and draws the colours of each attempt.
class LevelsModel : public Object {
public:
    static inline double movesSplitPercent = 10;
    static inline int movesSplitMax = 3;

    /// A record that cannot be played is logged and left out.
    void loadLevels(const Value& data);
    void loadLocks(const Value& data);
    void loadChests(const Value& data);
    void loadAnimations(const Value& data);

    /// Turns the level's rows into slots, once.
    void parseLevel(LevelVO& level);
    /// Prepares an attempt: parses the level, shuffles its colours and counts its goals.
    void createRandomColorsMap(int levelNo);
    /// Gives the levels their shot counts for paying players, once in a run.
    void splitMoves(int afterLevelNo = 0);

    /// Null for a level that the catalogue does not hold.
    Ref<LevelVO> getLevel(int levelNo) const;
    /// The highest level number.
    int maxLevel() const { return _levels.empty() ? 0 : _levels.rbegin()->first; }
    std::string getMode(int levelNo) const;
    std::vector<TaskVO> getTasks(int levelNo) const;
    /// The icon of the level's first goal; empty when it has none.
    std::string getModeTexture(int levelNo) const;
    /// The score needed for star 1, 2 or 3.
    int getLevelThreshold(int threshold, int levelNo) const;
    int getZoneId(int levelNo) const;
    /// False for an unknown level and for one behind the player's closed gate.
    bool isAllowedLevel(int levelNo) const;

    // Null when there is none.
    const LockVO* getLock(int lockNo) const;
    const LockVO* getLockByLevel(int levelNo) const;
    const ChestVO* getChest(int chestNo) const;

    /// By level number.
    const std::map<int, Ref<LevelVO>>& levels() const { return _levels; }
    const std::vector<LockVO>& locks() const { return _locks; }
    const std::vector<ChestVO>& chests() const { return _chests; }
    /// By id.
    const std::map<std::string, MapAnimationVO2>& animations() const { return _animations; }

private:
    std::map<int, Ref<LevelVO>> _levels;
    std::vector<LockVO> _locks;
    std::vector<ChestVO> _chests;
    std::map<std::string, MapAnimationVO2> _animations;
    bool _movesSplit = false;
};

} // namespace lumbrook
