#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class Group;
class SendLifeControl;
struct FriendVO;

/// One row of the ladder: a friend's picture, the levels won, and a life to send.
class MapHighScoresItem : public Sprite {
public:
    MapHighScoresItem(int no, Ref<FriendVO> data) : rank(no), _friend(std::move(data)) {}

    const int rank; // From 1; not shown.

protected:
    void setUp() override;

private:
    Ref<FriendVO> _friend;
    Ref<DisplayObject> _support;
    Ref<DisplayObject> _txtLevel;
    Ref<SendLifeControl> _sendLife;
};

/// The ladder at the map's right edge: who has come furthest. A toggle slides it away.
class MapHighScores : public Sprite {
public:
    static constexpr std::size_t MAX_ITEMS_NO_MOBILE = 7;

protected:
    void setUp() override;

private:
    void fill();
    double restingX() const;

    Ref<DisplayObject> _support;
    Ref<Button> _toggle;
    Ref<Group> _list;
    std::vector<Ref<MapHighScoresItem>> _items;
};

} // namespace lumbrook
