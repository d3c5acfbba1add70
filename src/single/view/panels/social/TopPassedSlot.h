#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class TextField;
struct FriendVO;

/// One row of the top-passed panel. Its position is its centre.
class TopPassedSlot : public Sprite {
public:
    TopPassedSlot(Ref<FriendVO> who, int level) : _friend(std::move(who)), _level(level) {}

    int rank() const { return _rank; }
    /// 0 shows no number.
    void setRank(int rank);

protected:
    void setUp() override;

private:
    Ref<FriendVO> _friend;
    int _level;
    int _rank = 0;
    Ref<TextField> _txtRank;
};

} // namespace lumbrook
