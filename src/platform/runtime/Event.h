#pragma once

#include <string_view>

namespace lumbrook {

class EventDispatcher;

enum class Bubbles : bool { No, Yes };

/// Names an event and ties the name to the struct that it carries. The name must be a literal.
template <class E>
struct EventType {
    std::string_view name;
    Bubbles bubbles = Bubbles::No;

    constexpr bool operator==(const EventType& other) const { return name == other.name; }
};

/// The base of all events, and by itself the event without data.
///
/// A subclass is a plain struct of EventType constants and fields, sent as
/// `dispatcher.dispatch(ScreenEvent::CHANGE_SCREEN, {.screenName = "mapScreen"})`.
struct Event {
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> TRIGGERED{"triggered", Bubbles::Yes};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};

    // Set by the dispatcher, and valid only while the event is being handled.
    std::string_view type;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

    /// The listeners of the current object still run; those of its ancestors do not.
    void stopPropagation() const { isPropagationStopped = true; }

    mutable bool isPropagationStopped = false;
};

} // namespace lumbrook
