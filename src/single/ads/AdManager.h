#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The advert placements, and the rewards for watching them.
class AdManager : public Object { // UNBUILT
public:
    void init() {}
    void justInitializeMe() {}
    void loadConfig(const Value&) {}
    bool active() const { return false; }
    bool isAdReadyForTrigger(std::string_view) const { return false; }
    void tryToShowAd(std::string_view) {}
};

} // namespace lumbrook
