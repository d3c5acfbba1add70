#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// What the daily quest, the hunt and the climb share: a run of levels drawn from a seed.
class SeededQuestModel : public Object { // UNBUILT
public:
    void loadData(const Value&) {}
    bool isFeatureEnabled() const { return false; }
    bool isFeatureFinished() const { return false; }
    bool isQuestActive() const { return false; }
    void setFeatureFinished(bool) {}
    void setQuestActive(bool) {}
    int timeLeft() const { return 0; }
    std::string getTimeLeft() const { return {}; }
    int currentQuest() const { return 1; }
    Value getQuestDetails(int) const { return {}; }

    void registerQuestAttempt() {}
    void unregisterQuestAttempt() {}
    void saveQuestProgress() {}
    void saveQuestFailure(bool) {}
    int getFailedAttempts(int) const { return 0; }
    int getCloseToWinAttempts(int) const { return 0; }
    int getSessionAttempts(int) const { return 0; }
};

} // namespace lumbrook
