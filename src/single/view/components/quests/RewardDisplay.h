#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Duration.h"
#include "single/model/vos/RewardEntry.h"

namespace lumbrook {

/// What comes out of an opened chest: a burst of light, the rewards flying to the middle of the stage and a claim
/// button that rises from below. It belongs on the top layer and grants nothing itself.
class RewardDisplay : public Sprite {
public:
    struct Options {
        Point from;          // On the stage.
        Duration flight;     // Of the rewards.
        double rewardsY = 0; // Both from the middle of the stage.
        double buttonY = 0;
    };

    /// `onClaim` runs at most once.
    RewardDisplay(std::vector<RewardEntry> rewards, Options options, Action onClaim)
        : _rewards(std::move(rewards)), _options(options), _onClaim(std::move(onClaim)) {}

protected:
    void setUp() override;

private:
    std::vector<RewardEntry> _rewards;
    Options _options;
    Action _onClaim;
};

} // namespace lumbrook
