#pragma once

#include "platform/data/Record.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"
#include "single/model/quests/QuestRewards.h"

#include <optional>
#include <stdexcept>

namespace lumbrook {

class ChestAward;
class ChestsBarricade;
class Map3;
class MapLevel3;

/// The treasure chests: when a run starts, three chests are put on the levels a few steps beyond the furthest one the
/// player has won (the gate). Winning a chest's level while the run lasts opens it; the third ends the run. The levels
/// are the map's own, played as usual, and the time counts on the profile clock.
///
/// The model also runs the chests' barricade on the map. The map is rebuilt often, so it holds that view and the
/// chests' level buttons weakly and lets them go with the map.
class ChestsModel : public Object {
public:
    static constexpr int QUEST_MAX = 3;
    static constexpr int DEFAULT_RUN_SECONDS = 259'200; // Three days.

    /// Where the chests stand: the gate's id is the furthest level won when the run began.
    struct Gate {
        int id = 0;
        int level_1 = 0;
        int level_2 = 0;
        int level_3 = 0;
        RewardList reward_1;
        RewardList reward_2;
        RewardList reward_3;

        /// By chest number, from 1.
        int level(int chest) const { return const_cast<Gate*>(this)->level(chest); }
        const RewardList& reward(int chest) const { return const_cast<Gate*>(this)->reward(chest); }
        int& level(int chest) {
            switch (chest) {
            case 1:
                return level_1;
            case 2:
                return level_2;
            case 3:
                return level_3;
            }
            throw std::out_of_range("no such chest");
        }
        RewardList& reward(int chest) {
            switch (chest) {
            case 1:
                return reward_1;
            case 2:
                return reward_2;
            case 3:
                return reward_3;
            }
            throw std::out_of_range("no such chest");
        }
    };

    /// Takes the server's {id, currentQuest, cooldownTimer, nextCooldownTimer, duration}, or none.
    void loadData(const Value& data);
    /// False while offline.
    bool isFeatureEnabled() const;

    /// Reports the chests whose levels the player has passed meanwhile, unpaid.
    void updateChests();

    // The map's side. It calls these while it builds itself, in this order.
    void createChildren(Map3& map);
    void positionBarricade(Point position);
    void updateChestLevels();
    /// Clears the map after the run.
    void endFeature();
    /// The chests fall onto their levels, after the intro.
    void dropChests();

    // What GameModel reports of a map level.
    void registerQuestAttempt();
    void saveQuestProgress();
    void saveQuestFailure(bool fuuu);
    /// Plays the opening of the chest just won, and ends the attempt. Without the map's views the chest rises from the
    /// middle of the stage.
    void awardPrize();
    /// Where the won chest's award starts on the stage: at its level's button on the map, when the map holds it.
    std::optional<Point> awardOrigin(int chest) const;
    /// The opening of a chest is on the stage until its claim.
    bool isAwarding() const { return !_award.expired(); }

    int getCurrentQuestLevel() const;
    RewardList getChestReward(int chest) const;
    const std::optional<Gate>& currentGate() const { return _gate; }
    void setCurrentGate(std::optional<Gate> gate) { _gate = std::move(gate); }
    /// The chest being played or just won.
    const QuestReward& currentReward();
    int currentQuest() const { return _currentQuest; }

    int cooldown() const { return _cooldown; }
    int timeLeft() const;
    std::string getTimeLeft() const;

    bool manualDisable = false;
    bool isQuestActive() const { return _isQuestActive; }
    void setQuestActive(bool active) { _isQuestActive = active; }
    bool introDisplayed() const { return _introDisplayed; }
    void setIntroDisplayed(bool displayed) { _introDisplayed = displayed; }
    bool endAlertDisplayed() const { return _endAlertDisplayed; }
    void setEndAlertDisplayed(bool displayed) { _endAlertDisplayed = displayed; }

    /// Builds a gate from an id; none when a chest would lie past the last level.
    std::optional<Gate> makeGate(int id) const;

protected:
    void onDispose() override;

private:
    struct Config {
        struct Chest {
            int levels = 0;
            Value reward;
            RECORD_FIELDS(levels, reward)
        };
        bool enabled = false;
        int minLevel = 0;
        int cooldownTimer = 0;
        std::vector<Chest> chests;
        RECORD_FIELDS(enabled, minLevel, cooldownTimer, chests)
    };

    bool startRun(const Value& record);
    void switchOff();
    void listen(bool listening);
    void onTick();
    void timeUp();
    void completeChest(int chest, const Value& rewards);

    std::optional<Config> _config;
    int _runSeconds = DEFAULT_RUN_SECONDS;
    std::optional<int> _serverRunSeconds;
    std::optional<Gate> _gate;
    int _currentQuest = 0;
    int _cooldown = 0;
    std::optional<QuestReward> _currentReward;
    bool _isQuestActive = false;
    bool _introDisplayed = true;
    bool _endAlertDisplayed = false;

    Weak<ChestsBarricade> _barricade;
    Weak<ChestAward> _award; // On the stage until its claim.
    Weak<Map3> _map;
    std::vector<Weak<MapLevel3>> _chestLevels;
};

} // namespace lumbrook
