#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

struct FriendVO;

/// A friend's framed picture beside a level or a step of a treasure map. Pressing it sends them a life.
class MapFriend : public Sprite {
public:
    explicit MapFriend(Ref<FriendVO> who, bool showSendLivesButton = true)
        : _friend(std::move(who)), _showsButton(showSendLivesButton) {}

    /// Where it rests; its owner sets this.
    Point targetPos;

    /// The frame's, whichever of the controls shows.
    Rectangle localBounds() const override;

protected:
    void setUp() override;

private:
    Ref<FriendVO> _friend;
    bool _showsButton;
    Ref<DisplayObject> _frame;
};

} // namespace lumbrook
