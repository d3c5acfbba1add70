#pragma once

#include "core/ui/Screen.h"
#include "single/model/quests/QuestRewards.h"

namespace lumbrook {

class AnimationClip;
class Button;
class DailyQuestTooltip;
class Image;
class SeededQuestModel;
class SettingsPanel2;
class TreasureHuntLevel;
struct TouchEvent;

/// What the treasure hunt's and the treasure climb's screens share: a tall picture with the run's steps along a path
/// and its chest at the end, the lives and the time left, a close button and the settings. The player taps the step
/// to play; once the last one is won the chest opens here and the player claims what it holds. The view is built at
/// every showing from the model and torn down when the screen hides.
class TreasureScreen : public Screen {
public:
    struct Kind {
        int questType;        // GameModel's.
        const char* layout;   // The key of its places.
        int mapOffset;        // Added to the model's map for the picture and the atlases.
        bool isAnchoredBelow; // The picture starts with its bottom on the stage's bottom.
        double chestScale;
    };

    explicit TreasureScreen(Kind kind) : _kind(kind) {}

    void show(const InitObj& startObj) override;
    void hide() override;
    std::vector<std::string> getRequiredAssets(const InitObj& startObj) override;
    std::vector<std::string> getAssetsToUnload() override;

protected:
    virtual SeededQuestModel& model() const = 0;
    virtual int mapId() const = 0;
    /// Listens to the model's own events, from show() to hide().
    virtual void subscribe();
    /// Whether the chest may open now that the run is complete.
    virtual bool isEndDue() const;
    /// Before the claim adds the coins and boosters.
    virtual void beforeClaim() {}

    void layOutLevels();
    /// Switches the quest off, after its time is up, and leaves.
    void endQuest();
    void leave();

    const std::vector<Ref<TreasureHuntLevel>>& levelEntryPoints() const { return _levelEntryPoints; }

private:
    void build();
    void placeControls();
    void onContainerTouch(const TouchEvent& event);
    /// The lowest that the picture may be dragged.
    double lowestY() const;
    void onChestTouch(const TouchEvent& event);
    void pollEnd();
    void startEnd();
    void showRewards();
    void claim();
    void removeRewards();

    Kind _kind;
    double _mobileScale = 1;
    Ref<Sprite> _container;
    Ref<Image> _background;
    Ref<Button> _closeButton;
    Ref<SettingsPanel2> _settingsPanel2;
    Ref<DisplayObject> _livesBar;
    Ref<DisplayObject> _timerBar;
    Ref<AnimationClip> _chestAnimation;
    Ref<DailyQuestTooltip> _treasureTooltip;
    std::vector<Ref<TreasureHuntLevel>> _levelEntryPoints;
    // The reward display, from the start of the end to the claim.
    Ref<Sprite> _rewardsContainer;
    Ref<AnimationClip> _rewardAnimation;
    Ref<Button> _claimButton;
    RewardList _rewards;
    int _mobileOffsetY = 200; // How far the display stands below its place.
    bool _isEnding = false;   // The chest opens once a showing.
    bool _isDimming = false;
    bool _swiping = false;
};

} // namespace lumbrook
