#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Event.h"

namespace lumbrook {

/// Requests to the tutorial engine, on the global dispatcher.
struct TutorialEvent : Event {
    static constexpr EventType<TutorialEvent> TRIGGER_TUTORIAL{"triggerTutorial"};
    static constexpr EventType<TutorialEvent> CLOSE_TUTORIAL{"closeTutorial"};

    std::string trigger;
    Value triggerValue;
    std::string tutorialId;
    bool closeImmidiately = false;
};

} // namespace lumbrook
