#pragma once

#include "platform/data/Record.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/SeededRandom.h"
#include "single/model/quests/QuestRewards.h"
#include "single/model/vos/TourneyUserVO.h"

namespace lumbrook {

/// The init answer's `tournament`: the player's run as the server keeps it.
struct TourneyData {
    int cooldown = 0;          // The run's length in seconds; 0 for the usual three days.
    int cooldownTimer = 0;     // Seconds left in the run; 0 when none is on.
    int nextCooldownTimer = 0; // Seconds until the next run may start.
    int league = 0;
    int rank = 0; // As last saved.
    std::optional<int> seed;
    int stars = 0;
    Value leaderboard; // The others: {userId, username, photoPath}.
    RECORD_FIELDS(cooldown, cooldownTimer, nextCooldownTimer, league, rank, seed, stars, leaderboard)
};

/// The three-day star tournament. The player collects stars on ordinary levels against up to 99 others whom the server
/// names; the game plays each of them from the run's seed, so that they make the same progress at every start. A few
/// of them are chasers that keep close behind the player. When the time is up the first three places win.
///
/// The server keeps the run (league, seed, the player's stars and last rank) and sends it with every init answer;
/// nothing is stored on the device.
class TourneyModel : public Object {
public:
    static constexpr int DEFAULT_RUN_SECONDS = 3 * 24 * 3600;
    static constexpr int MAX_PLAYERS = 99; // Besides the player.

    /// Off for good, until the game starts again.
    bool manualDisable = false;

    /// The init answer's `tournament`, or none.
    void loadData(const Value& data);

    bool isFeatureEnabled() const;
    /// Seconds; below 0 once the run is over.
    int timeLeft() const;
    /// The run's end on the profile clock; -1 once the end has been handled.
    int cooldown() const { return _cooldown; }
    /// "71:59:59"; never below 00:00:00.
    std::string getTimeLeft() const;
    bool introDisplayed() const { return _introDisplayed; }
    void setIntroDisplayed(bool displayed) { _introDisplayed = displayed; }
    bool hasStandings() const { return _myself != nullptr; }
    /// Null until the standings exist.
    const Ref<TourneyUserVO>& myself() const { return _myself; }

    /// The standings at this moment, best first. These are the model's own records, ranked anew.
    std::vector<Ref<TourneyUserVO>> getTourneyPlayers();
    /// The list that the rewards name for a place.
    RewardList getChestReward(int rank) const;
    /// The server's form of it; without any field after the third.
    RewardsObject claimRewardsObject(int rank) const;

    /// Adds the stars newly won on an ordinary level and reports the total.
    void saveProgress(int stars, bool isEnd = false, std::string_view ending = {});
    /// Flies the stars from the level's button to the tournament's on the map, once the map is free.
    void indicateStarsAdded(int starsAdded, int levelNo);
    /// Cancels a fly-in that waits for the map.
    void cancelStarsAdded();
    void endFeature();
    TourneyFinalStats getFinalStats() const;
    /// A number whose last four digits are the player's level.
    static int generateSeed();

    // The pieces of the configuration.
    struct League {
        int id = 0;
        std::vector<int> chasers;
        std::vector<int> botAdvanceLevelRange;
        std::vector<double> starsPerLevel; // The chances of two and of three stars, at 1 and 2.
        std::vector<int> chaserInitDistance;
        std::vector<int> chaserEndDistance;
        std::vector<int> chaserDistanceDecrease;
        RECORD_FIELDS(id, chasers, botAdvanceLevelRange, starsPerLevel, chaserInitDistance, chaserEndDistance,
                      chaserDistanceDecrease)
    };
    struct Band {
        std::vector<int> levelsRange;
        std::vector<League> leagues;
        RECORD_FIELDS(levelsRange, leagues)
    };
    struct Config {
        bool enabled = false;
        int minLevel = 0;
        int initialLeague = 1;
        std::vector<int> stayInLeagueRange;
        std::vector<Band> leagues;
        Value rewards;
        RECORD_FIELDS(enabled, minLevel, initialLeague, stayInLeagueRange, leagues, rewards)
    };

    /// The league for a level, from the previous league and the rank it ended on; none without leagues.
    static std::optional<League> chooseLeague(const Config& config, int league, int lastRank, int level);
    const std::optional<League>& currentLeague() const { return _currentLeague; }

protected:
    void onDispose() override;

private:
    void startRun(const TourneyData& data);
    void onStartAnswer(const Value& answer);
    void follow();
    void unfollow();
    void buildStandings(const Value& players);
    void drawProgress(TourneyUserVO& bot);
    void drawDistances(TourneyUserVO& bot);
    int draw(const std::vector<int>& range);
    void onTick();
    bool isEndDue() const;
    void endRun();
    void onMap();
    void retryStarsAdded();
    std::uint64_t seedOf(const TourneyUserVO& bot) const;

    std::optional<Config> _config;
    std::optional<League> _currentLeague;
    int _runSeconds = DEFAULT_RUN_SECONDS;
    int _cooldown = 0;
    int _seed = 0;
    Ref<TourneyUserVO> _myself;
    std::vector<Ref<TourneyUserVO>> _leaderboard; // In the server's order.
    bool _introDisplayed = true;
    bool _isFollowing = false;
    int _timeOffset = 300;  // Seconds at the run's start in which no generated player moves.
    int _timeEndOffset = 5; // Ticks to wait before the run may end.
    int _lastStarsAdded = 0;
    int _lastLevelFinished = 0;
    int _pendingStars = 0; // Of a fly-in that waits.
    int _pendingLevel = 0;
    SeededRandom _random;
};

} // namespace lumbrook
