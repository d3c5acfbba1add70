#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/SeededRandom.h"

#include <map>
#include <set>
#include <string>

namespace lumbrook {

class Scheduler;

/// An error that reached the edge of a frame: an exception, or an error event that nobody listened to.
struct UncaughtErrorEvent : Event {
    static constexpr EventType<UncaughtErrorEvent> UNCAUGHT_ERROR{"uncaughtError"};

    std::string message;    // What the exception says.
    std::string errorEvent; // The type of the error event, when that is what went uncaught.
};

/// The kinds of content that the game can ask for in vain.
enum class Content { Texture, Clip, Sound, Layout, Text };

/// The heartbeat of the game's one thread: its clock, its randomness and the work due in each frame.
///
/// One exists at a time, reached through runtime(). Whoever runs the game (the window's loop, the driver, a test)
/// owns it and calls step(). A frame runs, in this order: POLL listeners, posted calls, timers, delayed calls and
/// tweens, Event::ENTER_FRAME listeners, the calls kept for the frame's end, and last the destruction of what was
/// retired during the frame.
class Runtime : public EventDispatcher {
public:
    /// Opens each frame: the moment for input and services to hand in what has arrived.
    static constexpr EventType<Event> POLL{"poll"};

    struct Options {
        std::uint64_t seed = 1;
        std::int64_t wallMillis = 1'767'268'800'000; // Noon on 1 January 2026, UTC.
    };

    Runtime() : Runtime(Options()) {}
    explicit Runtime(const Options& options);
    ~Runtime() override;

    void step();
    void step(int frameCount);

    Clock& clock() { return _clock; }
    Scheduler& scheduler() { return *_scheduler; }
    /// The unseeded source of everything left to chance: a real in [0, 1).
    double random() { return _random.real(); }
    /// Starts that source again from a seed, so that what follows draws as a run from the same seed did.
    void reseed(std::uint64_t seed) { _random.seed(seed); }

    /// Runs an action early in the next frame. This is how a service answers.
    void post(Action action);
    /// Runs an action once the frame under way has done its work, before the next begins; outside a frame, at once.
    void atFrameEnd(Action action);
    /// Runs work and turns an exception into a log line and an UncaughtErrorEvent.
    void guard(const std::function<void()>& work);
    /// The messages of the exceptions caught so far.
    const std::vector<std::string>& uncaughtErrors() const { return _uncaughtErrors; }

    /// Records that the game went on without some content. Scenarios fail on it.
    void noteMissing(Content kind, std::string_view name);
    const std::map<Content, std::set<std::string>>& missing() const { return _missing; }

private:
    friend void keepUntilFrameEnds(Ref<Object> object);

    void destroyRetired();

    Clock _clock;
    SeededRandom _random;
    std::unique_ptr<Scheduler> _scheduler;
    std::vector<Action> _posted;
    std::vector<Action> _atFrameEnd;
    bool _isStepping = false;
    std::vector<Ref<Object>> _retired;
    std::vector<std::string> _uncaughtErrors;
    std::map<Content, std::set<std::string>> _missing;
};

/// The current runtime. Throws when there is none.
Runtime& runtime();
bool hasRuntime();

/// Keeps an object allocated while code further up the stack may still be using it.
void keepUntilFrameEnds(Ref<Object> object);

} // namespace lumbrook
