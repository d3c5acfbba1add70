#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Timer.h"

#include <vector>

namespace lumbrook {

/// The runtime's list of playing animations and running timers. Game code uses the functions of Tween.h instead.
class Scheduler {
public:
    /// Makes an animation and has it play from the next frame on.
    template <class T, class... Args>
    T& start(Args&&... args) {
        const auto animation = std::make_shared<T>(std::forward<Args>(args)...);
        add(*animation);
        return *animation;
    }

    void add(Animation& animation);
    void add(const std::shared_ptr<Timer::State>& timer);

    /// Runs one frame: the timers that are due, then the animations, oldest first.
    void advance();
    void clear();

    /// Snapshots of the playing animations, safe to walk while running their callbacks.
    std::vector<Ref<Animation>> playing() const;
    std::vector<Ref<Animation>> playingIn(const Object* scope) const;
    std::vector<Ref<Animation>> playingOn(const Object* target) const;
    /// The animations of a target inside playing timelines.
    std::vector<Ref<Animation>> sequencedOn(const Object* target) const;

private:
    struct Entry {
        Ref<Animation> animation;
        Ref<Object> target;
        std::int64_t addedInFrame;
    };

    template <class Predicate>
    std::vector<Ref<Animation>> select(Predicate isWanted) const;
    void tickTimers();
    void dropIdle();

    std::vector<Entry> _entries;
    std::vector<std::weak_ptr<Timer::State>> _timers;
};

} // namespace lumbrook
