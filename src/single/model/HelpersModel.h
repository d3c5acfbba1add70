#pragma once

#include "platform/tween/Timer.h"
#include "single/model/Stopwatch.h"
#include "single/model/vos/HelperVO.h"
#include "single/model/vos/MessageVO.h"

namespace lumbrook {

/// The boosters, also called helpers: their catalogue, the player's stock, temporary prices, using and buying them,
/// and the gifts that friends sent.
class HelpersModel : public Object {
public:
    using Helpers = std::vector<Ref<HelperVO>>;

    static constexpr const char* MOVES_BONUS = "movesBonus";
    static constexpr const char* BOMBS = "bombs";
    static constexpr const char* GUIDE = "guide";
    static constexpr const char* RAINBOW = "rainbow";
    static constexpr const char* ROCKET = "rocket";
    static constexpr const char* SMASH = "smash";
    static constexpr const char* FAIRY = "fairy";
    static constexpr const char* UNDO = "undo";
    static constexpr const char* EXTRA_MOVES = "extraMoves";
    static constexpr const char* EXTRA_MOVES_1 = "extraMoves_1";
    static constexpr const char* EXTRA_MOVES_2 = "extraMoves_2";
    static constexpr const char* EXTRA_MOVES_3 = "extraMoves_3";
    static constexpr const char* LIFE_REFILL = "lifeRefill";
    static constexpr const char* QUEST_SKIP_WAITING = "questSkipWaiting";
    static constexpr const char* QUEST_SKIP_LEVEL = "questSkipLevel";
    static constexpr const char* LIFE_GIFT = "life";
    // Named by the alerts of timed levels, stuck boards and bomb countdowns, which no level of this game needs.
    static constexpr const char* EXTRA_TIME = "extraTime";
    static constexpr const char* SHUFFLE = "shuffle";
    static constexpr const char* NEUTRALIZE_BOMB = "neutralizeBomb";

    static constexpr const char* PRE_LEVEL_TYPE = "preLevel";  // Chosen on the level start panel.
    static constexpr const char* IN_GAME_TYPE = "inGame";      // A button during play.
    static constexpr const char* FIXED_GAME_TYPE = "fixed";    // Offered by the game itself.
    static constexpr const char* PERMANENT_TYPE = "permanent"; // Owned once, never used up.

    static inline bool ENABLE_LIFE_GIFT = true;
    /// Seconds between two accepted gifts, by booster name.
    static inline std::map<std::string, int, std::less<>> COOLDOWNS;

    /// Builds the catalogue from rows of [name, type, cost, currency, allowAsGift, minLevel, params, modes].
    void loadHelpers(const Value& rows);
    /// Merges the server's or the stored stock into the catalogue.
    void loadUserHelpers(const Value& stock);

    /// Null for a name that is not in the catalogue.
    Ref<HelperVO> getHelper(std::string_view name) const;
    int getCooldown(std::string_view name) const;
    const Helpers& helpers() const { return _helpers; }
    Helpers preLevelHelpers() const { return ofType(PRE_LEVEL_TYPE); }
    Helpers inGameHelpers() const { return ofType(IN_GAME_TYPE); }
    Helpers permanentHelpers() const { return ofType(PERMANENT_TYPE); }
    Helpers giftHelpers() const;
    /// Keeps the boosters that a level of this mode offers.
    Helpers filterByMode(Helpers helpers, std::string_view mode) const;
    std::vector<std::string> filterByMode(std::vector<std::string> names, std::string_view mode) const;
    /// The booster that unlocks at a level, if that is the player's highest completed one.
    Ref<HelperVO> getJustUnlockedBooster(int levelNo) const;
    /// True when the player has no room for a gift of this.
    bool maxReached(std::string_view name) const;

    /// Takes a booster from stock, or buys it, and activates it. When the player cannot pay it opens the alert that
    /// says so and gives false. `useNotBuy` takes from stock even while the price is 0.
    bool useHelper(std::string_view name, bool localOnly = false, bool useNotBuy = false);
    void addPermanentHelper(std::string_view name);
    /// Adds stock without an event, a write or a server call.
    void addLocalGift(std::string_view name, int amount = 1);

    void makeSpecialCost(std::string_view name);
    void makeZeroCost(std::string_view name);
    void restoreNormalCost(std::string_view name);
    void restoreAllCosts();

    /// Takes the social requests of the init answer.
    void registerMessages(const Value& requests);
    void clearMessages() { _messages.clear(); }
    const std::vector<Ref<MessageVO>>& messages() const { return _messages; }
    int giftsPendingAccept() const;
    void acceptGift(const std::string& name, const std::string& requestId);
    void sendGiftBack(Ref<MessageVO> messageVO);

    // Whether, and how many, boosters were used since the level start panel reset these.
    bool helperUsed() const { return _helperUsed; }
    void setHelperUsed(bool used) { _helperUsed = used; }
    int helpersUsed() const { return _helpersUsed; }
    void setHelpersUsed(int count) { _helpersUsed = count; }

protected:
    void setUp() override;

private:
    Helpers ofType(std::string_view type) const;
    void takeFromStock(HelperVO& helper, bool localOnly);
    bool buy(HelperVO& helper, bool localOnly);
    void activate(const HelperVO& helper, int price, bool localOnly);
    void setTemporaryCost(HelperVO& helper, int cost);
    void tick();
    void announceAndWrite();
    void store();

    Helpers _helpers;
    std::vector<Ref<MessageVO>> _messages;
    std::map<std::string, int, std::less<>> _normalCosts;
    std::string _storedFor; // The user whose stock this is; empty until a stock was loaded.
    bool _helperUsed = false;
    int _helpersUsed = 0;
    Timer _timer;
    Stopwatch _stopwatch;
};

} // namespace lumbrook
