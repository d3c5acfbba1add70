#pragma once

#include "platform/tween/Animation.h"

#include <vector>

namespace lumbrook {

/// Plays tweens and calls at set times, under one playhead. It keeps its scope alive, not its tweens' targets.
///
///     timeline(chest).append(tween(chest, frames(8)).y(-20)).append(tween(chest, frames(6)).y(0)).repeat(2);
class Timeline : public AnimationBuilder<Timeline> {
public:
    /// Use timeline().
    explicit Timeline(Object* scope);

    /// Takes over an animation that was just made, to start `gap` after everything so far has ended.
    Timeline& append(Animation& child, Duration gap = {});
    /// The same, to start at a time since the timeline's start.
    Timeline& insert(Duration at, Animation& child);
    /// Runs an action once everything so far has ended.
    Timeline& call(Action action);
    /// Adds a pause at the end.
    Timeline& wait(Duration pause);

private:
    struct Child {
        Ref<Animation> animation;
        double start;
        bool isEntered = false;
    };

    void render(double time, bool isSilent) override;
    void collectChildren(std::vector<Ref<Animation>>& found) const override;

    std::vector<Child> _children; // By start.
    double _renderedTime = 0;
};

/// An empty timeline that ends with its scope.
Timeline& timeline(Ptr<Object> scope);

} // namespace lumbrook
