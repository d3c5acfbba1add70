#pragma once

#include "platform/display/Sprite.h"
#include "single/view/components/map/TapWatcher.h"

namespace lumbrook {

class Button;
class TextField;

/// One step on the map of a treasure hunt or climb: a stone for a step to come, a glowing button for the one to play
/// and a ticked one for a step won. Tapping the step to play opens its level. The origin is the middle of the stone.
class TreasureHuntLevel : public Sprite {
public:
    static constexpr int MAX_LEVEL_FRIENDS = 1;

    /// Takes GameModel::QUEST_TREASURE_HUNT (2, the default) or QUEST_TREASURE_CLIMB, whose model gives the step's
    /// level.
    explicit TreasureHuntLevel(int level, int questType = 2);

    const int level;

    void setActive();
    void setPassed();
    /// Fades back to a step to come; the first step then becomes the one to play again.
    void reset();
    void updateMapFriends();
    bool isNew() const { return _isNew; }
    bool isActive() const { return _isActive; }

protected:
    void setUp() override;

private:
    void showState(const char* texture, const char* textLayout);
    void onTouch(const TouchEvent& event);
    void openLevel();
    void clearFace();

    int _questType;
    Ref<DisplayObject> _support;
    Ref<Button> _button;
    Ref<TextField> _txtLevel;
    std::vector<Ref<DisplayObject>> _friends;
    bool _isActive = false;
    bool _isNew = true;
    TapWatcher _tap;
};

} // namespace lumbrook
