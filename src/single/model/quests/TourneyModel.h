#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The three-day star tournament.
class TourneyModel : public Object { // UNBUILT
public:
    void loadData(const Value&) {}
    bool isFeatureEnabled() const { return false; }
    bool introDisplayed() const { return true; }
    bool hasStandings() const { return false; }
    int timeLeft() const { return 0; }
    std::string getTimeLeft() const { return {}; }
    void saveProgress(int, bool = false, std::string_view = {}) {}
    void indicateStarsAdded() {}
    void endFeature() {}
    Value getFinalStats() const { return {}; }
};

} // namespace lumbrook
