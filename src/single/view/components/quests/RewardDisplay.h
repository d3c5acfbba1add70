#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Duration.h"
#include "single/model/vos/RewardEntry.h"

#include <optional>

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
        Duration buttonRise = frames(40);
        double buttonBelowStage = 100;           // Where the button starts, below the stage's bottom edge.
        std::optional<double> buttonScale = 0.7; // The layout's without one.
        std::optional<double> lightY;            // From the middle of the stage; the rewards' place without one.
        const char* lightBundle = {};            // Without one, the level endings' when loaded, else the map's.
        bool isPivotAtBottom = false;            // The rewards' pivot at their bottom centre, not their centre.
        double rewardsStartScale = 0.5;          // The rewards' scale as they leave `from`.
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
