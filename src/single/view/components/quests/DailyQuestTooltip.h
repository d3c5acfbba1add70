#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/RewardEntry.h"

namespace lumbrook {

/// A speech bubble that shows rewards side by side. Its tip points left, and it lets touches through.
class DailyQuestTooltip : public Sprite {
public:
    explicit DailyQuestTooltip(std::vector<RewardEntry> rewards) : _rewards(std::move(rewards)) {}

    /// Shows one beside an object, in its parent, for as long as a finger or the pointer is on it.
    static void attach(Ptr<DisplayObject> object, std::vector<RewardEntry> rewards);

    /// Puts it right of a point of its parent, or left of it where the stage ends.
    void pointAt(Point point);
    /// Mirrors its tip to the right edge.
    void revert();

protected:
    void setUp() override;

private:
    std::vector<RewardEntry> _rewards;
    Ref<DisplayObject> _support;
    Ref<DisplayObject> _tip;
};

} // namespace lumbrook
