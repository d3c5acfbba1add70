#pragma once

#include "single/model/quests/SeededQuestModel.h"

namespace lumbrook {

/// The treasure climb: five levels drawn from a seed, to be won in a row before the time runs out, with a chest at the
/// top. A lost step sends the climb back to the first, and so does a level that was left unfinished when the game
/// closed. The server switches the climb on and off.
class TreasureClimbModel : public SeededQuestModel {
public:
    static constexpr int QUESTS_MAX = 5;

    TreasureClimbModel()
        : SeededQuestModel(
              {.configKey = "TREASURE_CLIMB", .questsMax = QUESTS_MAX, .eventType = 2, .mapCount = 1, .rowKey = "l_"}) {
    }

    /// Takes the server's record, whose `activeFlag` switches the climb on.
    void loadData(const Value& data) override;
    bool isFeatureEnabled() const override;
    /// Always 1: the climb has one picture.
    int mapId() const { return 1; }
    /// The climb screen rewinds the run to its first step after a loss.
    using SeededQuestModel::setCurrentQuest;

    void registerQuestAttempt() override;

protected:
    void onTick() override;
    void onRunEnded() override;
    void sendStart(int seed, int runLength) override;
    void sendFailure(int step, bool fuuu) override;
    void sendProgress(int step, const std::optional<RewardsObject>& claim) override;

private:
    bool _isSwitchedOn = false;
};

} // namespace lumbrook
