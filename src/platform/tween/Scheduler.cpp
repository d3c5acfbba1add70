/*
 * Drives animations and timers once a frame. advance ticks the due timers, moves the playing
 * animations that no timeline has taken over, then drops the entries that have stopped. Callbacks
 * may add entries during these steps, so the loops go by index, to a fixed count or over a list
 * moved out first. An entry holds its animation and target strongly, whereas a timer is held
 * weakly and lapses with its Timer.
 */
#include "platform/tween/Scheduler.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace lumbrook {

void Scheduler::add(Animation& animation) {
    // The flag keeps an animation from being listed, and so moved, twice. dropIdle clears it,
    // after which the animation can be added again.
    if (std::exchange(animation._isScheduled, true))
        return;
    _entries.push_back({animation.shared_from_this(), animation.target(), runtime().clock().frame()});
}

void Scheduler::add(const std::shared_ptr<Timer::State>& timer) {
    _timers.push_back(timer);
}

void Scheduler::advance() {
    tickTimers();
    const std::int64_t frame = runtime().clock().frame();
    // By index, since callbacks add entries.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Animation& animation = *_entries[i].animation;
        // An animation added during this frame waits for the next one. A timeline moves its own
        // children, which would otherwise advance twice.
        if (_entries[i].addedInFrame < frame && animation.isPlaying() && !animation._isInTimeline)
            runtime().guard([&animation] { animation.advance(); });
    }
    dropIdle();
}

void Scheduler::clear() {
    // Moved out first, so that whatever a kill adds goes into a fresh list and not the one being
    // walked.
    for (const Entry& entry : std::exchange(_entries, {}))
        entry.animation->kill();
    _timers.clear();
}

void Scheduler::tickTimers() {
    const std::int64_t now = runtime().clock().millis();
    // The count is fixed beforehand, so a timer started by a tick waits for the next frame.
    for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
        // The lock keeps the state alive while its own tick stops or restarts the Timer.
        const auto timer = _timers[i].lock();
        if (!timer || !timer->isRunning() || now < timer->dueMillis)
            continue;
        timer->isSpent = !timer->repeats;
        // With an interval of 100 and a due time of 1000, a tick at 1030 keeps the rhythm with
        // 1100, while one at 1250 skips what was missed and sets 1350.
        timer->dueMillis += timer->intervalMillis;
        if (timer->dueMillis <= now)
            timer->dueMillis = now + timer->intervalMillis;
        runtime().guard(timer->tick);
    }
    std::erase_if(_timers, [](const auto& held) {
        const auto timer = held.lock();
        return !timer || !timer->isRunning();
    });
}

void Scheduler::dropIdle() {
    const auto isBusy = [](const Entry& entry) {
        return entry.animation->isPlaying() && !entry.animation->_isInTimeline;
    };
    if (std::ranges::all_of(_entries, isBusy))
        return;

    // Moved out first: releasing a target or a callback can run code that schedules more.
    const auto idle = std::ranges::stable_partition(_entries, isBusy);
    const std::vector<Entry> dropped(std::move_iterator(idle.begin()), std::move_iterator(idle.end()));
    _entries.erase(idle.begin(), idle.end());
    for (const Entry& entry : dropped) {
        entry.animation->_isScheduled = false;
        if (entry.animation->isKilled())
            entry.animation->kill();
    }
}

template <class Predicate>
std::vector<Ref<Animation>> Scheduler::select(Predicate isWanted) const {
    std::vector<Ref<Animation>> found;
    for (const Entry& entry : _entries) {
        const Animation& animation = *entry.animation;
        if (isWanted(animation) && animation.isPlaying() && !animation._isInTimeline)
            found.push_back(entry.animation);
    }
    return found;
}

std::vector<Ref<Animation>> Scheduler::playing() const {
    return select([](const Animation&) { return true; });
}

std::vector<Ref<Animation>> Scheduler::playingIn(const Object* scope) const {
    return select([scope](const Animation& animation) { return animation._scope.get() == scope; });
}

std::vector<Ref<Animation>> Scheduler::playingOn(const Object* target) const {
    return select([target](const Animation& animation) { return animation.isOf(target); });
}

std::vector<Ref<Animation>> Scheduler::sequencedOn(const Object* target) const {
    std::vector<Ref<Animation>> found;
    for (const Entry& entry : _entries) {
        if (entry.animation->_isPlaying && !entry.animation->_isInTimeline)
            entry.animation->collectChildren(found);
    }
    // Children that have yet to start stay in the list, so a target counts as sequenced before its
    // turn comes.
    std::erase_if(found, [target](const Ref<Animation>& child) {
        return !child->isOf(target) || child->isKilled() || child->_hasEnded;
    });
    return found;
}

} // namespace lumbrook
