#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/RewardEntry.h"

namespace lumbrook {

class AnimationClip;
class DailyQuestTooltip;
class Image;
class TextField;
struct TouchEvent;
struct TourneyUserVO;

/// One row of the tournament's standings. The first three places carry the chest they win, which shows its rewards
/// while it is touched.
class TourneySlot : public Sprite {
public:
    explicit TourneySlot(Ref<TourneyUserVO> user) : _user(std::move(user)) {}

    /// Shows another record in the same row.
    void update(Ref<TourneyUserVO> user);
    const std::string& username() const;
    const std::string& userId() const;
    /// Null after the third place, or without the clip.
    const Ref<AnimationClip>& chest() const { return _chest; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    void show();
    void showChest(int rank);
    void removeChest();
    void showTooltip();
    void hideTooltip();
    void onChestTouch(const TouchEvent& event);

    Ref<TourneyUserVO> _user;
    std::string _photoPath;
    Ref<Image> _photo;
    Ref<TextField> _txtName;
    Ref<TextField> _txtLevel;
    Ref<TextField> _txtStars;
    Ref<TextField> _txtRank;
    Ref<AnimationClip> _chest;
    std::vector<RewardEntry> _rewards; // The chest's own copy.
    Ref<DailyQuestTooltip> _tooltip;
};

} // namespace lumbrook
