#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class Group;
struct FriendVO;

/// The ladder at the map's right edge: who has come furthest. A toggle slides it away.
class MapHighScores : public Sprite {
protected:
    void setUp() override;

private:
    void fill();
    void addRow(const Ref<FriendVO>& who);
    double restingX() const;

    Ref<DisplayObject> _support;
    Ref<Button> _toggle;
    Ref<Group> _list;
};

} // namespace lumbrook
