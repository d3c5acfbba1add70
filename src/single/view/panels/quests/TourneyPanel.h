#pragma once

#include "core/ui/Panel.h"
#include "single/model/vos/RewardEntry.h"

namespace lumbrook {

class Group;
class ScrollContainer;
class TourneySlot;

/// The tournament's leaderboard: the standings with the time left, the player's own row pinned below them, the chests
/// of the first three places and a way on to the next level. At the end of a won run it opens the player's chest and
/// hands out its rewards.
class TourneyPanel : public Panel {
public:
    /// Rows in the first fill, before all of them.
    static constexpr int FIRST_ROWS = 6;

protected:
    void createChildren() override;

private:
    void fill(std::optional<int> rows);
    void showTime();
    void onContinue();
    void onReward();
    void onClaim();
    void onChestOpened();

    Ref<ScrollContainer> _scroller;
    Ref<Group> _group;
    std::vector<Ref<TourneySlot>> _rows;
    Ref<TourneySlot> _playerSlot;
    Ref<TextField> _txtTimer;
    Ref<Button> _okButton;
    std::vector<RewardEntry> _rewards;
};

} // namespace lumbrook
