#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/RewardEntry.h"
#include "single/view/components/map/TapWatcher.h"

namespace lumbrook {

class AnimationClip;
class Button;
class DailyQuestTooltip;
class TextField;
struct LevelVO;
struct TouchEvent;

/// One level on the map: its button, named "level" and its number, with the stars won or the bubble that marks it as
/// next to play, the avatars that stand by it and, while the treasure chests run, a chest. The origin is the top left.
class MapLevel3 : public Sprite {
public:
    static constexpr int MAX_LEVEL_FRIENDS = 1;
    /// The band of stage y outside which a level is hidden: below `x` and above `y`. Set with the stage's height.
    static inline Point BOUNDS{800, -100};

    explicit MapLevel3(Ref<LevelVO> level) : levelVO(std::move(level)) {}

    /// The lowest rows of a zone never scroll up to the barricade, which is then pinned to the view.
    static bool isLowRow(int row);

    const Ref<LevelVO> levelVO;
    int row = 0;             // From the bottom of the zone.
    bool isAvailable = true; // False keeps it hidden wherever it lies.
    bool levelToFix = false; // It waits for its stars to pop.
    /// 0 or -1 (a level with stars) lets the next update of the stars build the button; once a level without stars
    /// is built the mark is 1, so that its button is made once.
    int buildingMark = 0;
    Ref<AnimationClip> chest;

    int levelNo() const;
    /// The button, whose position is its top centre.
    const Ref<Button>& level() const { return _button; }

    /// Builds it, once `row` and `buildingMark` are set. The index changes nothing.
    void initialize(int index = 1);
    /// Builds it as a still picture of a level, for the barricade of the treasure chests.
    void initializeForChest(int chestId, std::vector<RewardEntry> chestReward);
    /// True enables the button, and takes off any filter.
    void isActiveLevel(bool isActive);
    void updateLevelStars();
    void updateMapFriends();
    void showArrowHint();
    void showMyself();
    void hideMyself();
    void showCurrentLevel() { showMyself(); }
    /// Hides it while it is off the stage, and shows it again.
    void isInBounds();

    /// The two steps of a first win: the stars are hidden, then the bubble bursts and they spring into their slots.
    void showLevelFix();
    void fixLevel();

    /// Unless it is shown, or the chests' intro has been seen, the chest waits for dropChest().
    void addChest(int id, bool showChest = false, std::vector<RewardEntry> chestReward = {});
    void dropChest();
    void removeChest();

    /// The pulsing ring of a level not yet won, with its tag for a hard level and, above the lowest rows, its goo.
    void addHighlight(bool addGoo = true);
    /// Bursts the ring, then disposes of it.
    void removeHighlight();
    /// At once, unless the level waits for its win to be shown.
    void disposeHighlight();

protected:
    void onDispose() override;

private:
    void placeMyself();
    void createButton();
    void onPress();
    void addGooTrail();
    void removeHighlightMarks();
    void onChestTouch(const TouchEvent& event);
    void showChestTooltip();

    Ref<Button> _button;
    Ref<TextField> _txtLevel;
    // By slot: an empty star in each, and a full one in each slot won.
    std::vector<Ref<DisplayObject>> _emptyStars;
    std::vector<Ref<DisplayObject>> _fullStars;
    Ref<AnimationClip> _highlight;
    Ref<Sprite> _hardTag;
    Ref<DisplayObject> _gooTrail;
    Ref<DisplayObject> _arrow;
    Ref<DisplayObject> _myself;
    std::vector<Ref<DisplayObject>> _friends;
    std::vector<RewardEntry> _chestReward;
    Ref<DailyQuestTooltip> _chestTooltip;
    TapWatcher _tap;
};

} // namespace lumbrook
