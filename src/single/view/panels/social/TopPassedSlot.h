#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class TextField;
struct FriendVO;

/// One row of the top-passed panel. Its position is its centre.
class TopPassedSlot : public Sprite {
public:
    /// `no` is the row's rank in the final list.
    TopPassedSlot(int no, Ref<FriendVO> who, int level)
        : _friend(std::move(who)), _level(level), _setRank(no), _rank(no) {}

    int rank() const { return _rank; }
    /// 0 shows no number.
    void setRank(int rank);
    /// The rank it was made with.
    int setRank() const { return _setRank; }

protected:
    void setUp() override;

private:
    Ref<FriendVO> _friend;
    int _level;
    int _setRank;
    int _rank;
    Ref<TextField> _txtRank;
};

} // namespace lumbrook
