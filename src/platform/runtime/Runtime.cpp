/*
 * Drives each frame through its phases and holds the single current runtime that the free
 * functions reach. Work that arrives during a frame goes into lists, which are swapped out before
 * they are walked, so that running work can safely add more.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Scheduler.h"

#include <stdexcept>

namespace lumbrook {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(const Options& options)
    : _clock(options.wallMillis), _random(options.seed), _scheduler(std::make_unique<Scheduler>()) {
    if (current)
        throw std::logic_error("Only one runtime can exist at a time");
    // Set last, so a constructor that throws leaves the existing runtime current.
    current = this;
}

Runtime::~Runtime() {
    _posted.clear();
    _scheduler->clear();
    // Runs while current is still set, because destructors may retire further objects through
    // keepUntilFrameEnds().
    destroyRetired();
    current = nullptr;
}

void Runtime::step() {
    _clock.nextFrame();
    _isStepping = true;
    // What is posted from here on belongs to the next frame.
    const std::vector<Action> posted = std::exchange(_posted, {});
    // One guard covers the whole dispatch: a listener that throws ends POLL for the listeners
    // after it, but the frame goes on. Posted actions are guarded one by one.
    guard([this] { dispatch(POLL); });
    for (const Action& action : posted)
        guard(action);
    _scheduler->advance();
    guard([this] { dispatch(Event::ENTER_FRAME); });
    // One kept for the frame's end may keep another.
    while (!_atFrameEnd.empty())
        for (const Action& action : std::exchange(_atFrameEnd, {}))
            guard(action);
    _isStepping = false;
    destroyRetired();
}

void Runtime::step(int frameCount) {
    for (int i = 0; i < frameCount; ++i)
        step();
}

void Runtime::post(Action action) {
    _posted.push_back(std::move(action));
}

void Runtime::atFrameEnd(Action action) {
    if (_isStepping)
        _atFrameEnd.push_back(std::move(action));
    else
        guard(action);
}

void Runtime::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logError("Uncaught error: {}", error.what());
        _uncaughtErrors.emplace_back(error.what());
        dispatch(UncaughtErrorEvent::UNCAUGHT_ERROR, {.message = error.what()});
    }
}

void Runtime::noteMissing(Content kind, std::string_view name) {
    // The set accepts a name once per kind, so a repeated miss is logged only the first time.
    if (_missing[kind].emplace(name).second)
        logWarning("Missing content: {}", name);
}

void Runtime::destroyRetired() {
    // A destructor may retire more.
    while (!_retired.empty())
        std::exchange(_retired, {}).clear();
}

Runtime& runtime() {
    if (!current)
        throw std::logic_error("There is no runtime");
    return *current;
}

bool hasRuntime() {
    return current != nullptr;
}

// Without a runtime nothing is kept, and the object lives only as long as its other holders.
void keepUntilFrameEnds(Ref<Object> object) {
    if (current && object)
        current->_retired.push_back(std::move(object));
}

} // namespace lumbrook
