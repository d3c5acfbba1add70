#pragma once

#include "single/model/quests/SeededQuestModel.h"

namespace lumbrook {

/// The treasure hunt: ten levels drawn from a seed and shown on one of three treasure maps, with a chest after the
/// tenth, against the clock. A hunt level costs a life as any level does, and gives it back when it is won.
class TreasureHuntModel : public SeededQuestModel {
public:
    static constexpr int QUESTS_MAX = 10;
    static constexpr int MAP_COUNT = 3;

    TreasureHuntModel()
        : SeededQuestModel({.configKey = "TREASURE_HUNT",
                            .questsMax = QUESTS_MAX,
                            .eventType = 1,
                            .mapCount = MAP_COUNT,
                            .rowKey = "l_"}) {}

    void loadData(const Value& data) override;
    /// The map of the run, 1 to 3: the seed's first digit.
    int mapId() const { return _mapId; }

protected:
    void onTick() override;
    void onRunEnded() override;
    void sendStart(int seed, int runLength) override;
    void sendFailure(int step, bool fuuu) override;
    void sendProgress(int step, const std::optional<RewardsObject>& claim) override;

private:
    void onProgressSaved();

    int _mapId = 1;
};

} // namespace lumbrook
