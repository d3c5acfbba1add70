/*
 * Checks the daily bonus slot machine, both as a bare model and through its panel. A test usually
 * calls configure to load a pay table, a price and a currency and to fix the server's answer, then
 * spins through the model or taps the panel's controls and steps frames until the result is there.
 * The model spends a free spin or charges the price when the answer comes, while the panel plays
 * the reels and shows the prize. The pop-up queue, layout data and jackpot switch are static, so
 * what one test or round leaves behind can reach the next, and the helpers clear the panels
 * between rounds.
 */
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/LinearProgress.h"
#include "platform/net/Network.h"
#include "single/controller/AutoPopController.h"
#include "single/events/DailyBonusEvent.h"
#include "single/model/KeysModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/DailyBonusPanelData.h"
#include "support/LevelScreenTest.h"

#include <cmath>

namespace lumbrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Used for the machines that the tests configure, and also expected of the machine that the test
// server describes by itself.
constexpr int PRICE = 50;

struct SlotsTest : LevelScreenTest {
    void SetUp() override {
        define({"1"});
        clearPopUps();
    }

    static DailyBonusModel& model() { return Context::dailyBonusModel(); }
    // The queue is emptied first, so that nothing waiting in it can open a new panel once the
    // others are closed. The frames at the end let the closing panels slide away before the next
    // step looks for its controls.
    static void clearPopUps() {
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }

    /// The machine's own table and price, and the server's answer to every spin.
    void configure(Value payTable, std::string currency, std::string answer, bool freeSpin = false,
                   Value timeOut = Value()) {
        // A null timeOut means that no wait is given at all, which is not the same as 0, a wait
        // that is already over.
        model().loadDailyBonus(Value::object({{"freeSpin", freeSpin},
                                              {"timeOut", std::move(timeOut)},
                                              {"config", Value::object({{"payTable", std::move(payTable)},
                                                                        {"spinPrice", PRICE},
                                                                        {"spinCostCurrency", std::move(currency)}})}}));
        // Only the award request is answered here, and other requests keep the response they had.
        // The handler owns a copy of the answer because it runs long after configure has returned,
        // and each new configure replaces the handler before it.
        http->tamper = [answer](const HttpRequest& request, HttpResponse& response) {
            if (request.url.ends_with("single/awardDailyBonus"))
                response = {.status = 200, .body = answer};
        };
    }
    static Value entry(int id, Value combination) {
        return Value::object(
            {{"id", id}, {"combination", std::move(combination)}, {"award", Value::object({{"coins", 5}})}});
    }
    // The balance can only be changed by a difference: to get from 30 to 49 it adds 19, and to get
    // from 1000 to 49 it takes 951 away.
    static void setCash(int cash) { Context::userModel().alterCash(cash - Context::userModel().cash(), true); }

    /// Spins the model alone and says whether the answer came.
    static bool spin(int type) {
        // No error handler is passed, so a spin that is refused or fails shows only as a false
        // result, when stepUntil gives up.
        bool answered = false;
        model().spinSlots(type, {&Context::root(), [&answered] { answered = true; }});
        return stepUntil([&] { return answered; });
    }

    /// Counts the countdown's ticks over some seconds.
    static int ticksIn(int seconds) {
        // The counter is shared with the handler, so it lives for as long as either side holds it.
        // The listener is removed under the same owner, and a second count in the same test
        // therefore starts from nought.
        const auto ticks = std::make_shared<int>(0);
        Context::dispatcher().on(DailyBonusEvent::CURRENT_TIME_UPDATE, &Context::root(), [ticks] { ++*ticks; });
        // At 60 frames a second, 6 seconds make 361 frames. The one extra frame brings in the tick
        // that falls on the very end of the last second.
        step(seconds * 60 + 1);
        Context::dispatcher().off(DailyBonusEvent::CURRENT_TIME_UPDATE, &Context::root());
        return *ticks;
    }
};

TEST_F(SlotsTest, TheServersMachineCarriesItsPriceTableAndTheBonusesThatNothingPays) {
    // No configure comes first, so these are the values of the server's own machine. The return
    // days and the friend bonus are read as well, with coins as their currency and nought as the
    // friend bonus.
    const DailyBonusConfig config = DailyBonusModel::config();
    EXPECT_FALSE(config.payTable.empty());
    EXPECT_EQ(config.spinPrice, PRICE);
    EXPECT_EQ(config.spinCostCurrency, "coins");
    EXPECT_TRUE(config.returnDays.isList());
    EXPECT_EQ(config.returnDaysCurrency, "coins");
    EXPECT_EQ(config.friendBonusCurrency, "coins");
    EXPECT_EQ(config.friendBonus, 0);
    EXPECT_EQ(config.maxFriendsBonus, 0);
}

TEST_F(SlotsTest, TheWaitForTheFreeSpinCountsDownOnceASecondAndRestartsOnlyOnceOver) {
    struct Case {
        Value timeOut;
        int ticks;
        double after; // NaN: not given.
        double restarted;
    };
    // A wait of 5.5 passes below nought at the sixth tick and stands at -0.5, and one of 0 stays
    // at 0 although the ticks go on. Both are over, so they restart at the full wait. From 100
    // there are 94 left, which is not over and stays as it is. Without a wait nothing ticks, and
    // the time is not a number.
    const Case cases[] = {{0, 6, 0, DailyBonusModel::FREE_SPIN_WAIT},
                          {5.5, 6, -0.5, DailyBonusModel::FREE_SPIN_WAIT},
                          {100, 6, 94, 94},
                          {Value(), 0, NAN, NAN}};
    for (const Case& each : cases) {
        // Loaded again and again, as after a login or a reconnection: one timer goes on.
        for (int load = 0; load < 3; ++load)
            model().loadDailyBonus(Value::object({{"freeSpin", false}, {"timeOut", each.timeOut}}));
        step(1);
        // A timer started by each of the three loads would give 18 ticks here instead of 6.
        EXPECT_EQ(ticksIn(6), each.ticks) << each.after;
        const double left = model().getTimeToNextDailyBonus();
        model().setTimeToNextDailyBonus();
        // NaN compares unequal even to itself, so this case cannot go through the comparison of
        // the others.
        if (std::isnan(each.after)) {
            EXPECT_TRUE(std::isnan(left));
            EXPECT_TRUE(std::isnan(model().getTimeToNextDailyBonus()));
        } else {
            EXPECT_NEAR(left, each.after, 0.02);
            EXPECT_NEAR(model().getTimeToNextDailyBonus(), each.restarted, 0.02);
        }
    }
}

// A tick without a wait does nothing at all, so the first tick of the next wait counts the time since the last tick
// that counted one.
TEST_F(SlotsTest, TicksWithoutAWaitLeaveTheTimeOfTheLastOneThatCounted) {
    const auto load = [](Value timeOut) {
        model().loadDailyBonus(Value::object({{"freeSpin", false}, {"timeOut", std::move(timeOut)}}));
    };
    load(50);
    step(1);
    EXPECT_EQ(ticksIn(2), 2);
    load(Value());
    EXPECT_EQ(ticksIn(10), 0);
    load(100);
    EXPECT_EQ(ticksIn(1), 1);
    // The last tick that counted came at the end of the first wait. Ten silent seconds and the one
    // just stepped make 11, and the new wait of 100 loses them all at its first tick, leaving 89.
    EXPECT_NEAR(model().getTimeToNextDailyBonus(), 100 - 11, 0.05);
}

TEST_F(SlotsTest, AJackpotEntryPaysWhatItNamesAndNoOtherEntryPaysOne) {
    Value jackpot = entry(10, Value::list({9, 9, 9}));
    jackpot.set("jackpot", Value::object({{"coins", 500}, {"helpers", Value::object({{"rocket", 2}})}}));
    configure(Value::list({entry(1, Value::list({1, 1, 1})), jackpot}), "coins", "10");
    // The entry without a jackpot gives an empty optional, not a prize of nought. Within a
    // jackpot, too, the parts that the table does not name stay empty, so a missing part can be
    // told from one that is zero.
    EXPECT_FALSE(DailyBonusModel::findEntry(1)->jackpot);
    const JackpotPrize prize = DailyBonusModel::findEntry(10)->jackpot.value();
    EXPECT_EQ(prize.coins, 500);
    EXPECT_EQ(prize.spins, std::nullopt);
    EXPECT_EQ(prize.unlimitedLives, std::nullopt);
    EXPECT_THAT(prize.helpers, ElementsAre(std::pair<const std::string, int>("rocket", 2)));
}

TEST_F(SlotsTest, TheSpentFreeSpinStartsTheWaitForTheNextAtOnce) {
    // The record says both that a free spin is there and that the wait is over. If the answer only
    // took the spin away, the time would still read 0 and the next one would seem due at once.
    configure(Value::list({entry(1, Value::list({1, 1, 1}))}), "coins", "1", true, 0);
    ASSERT_TRUE(spin(DailyBonusModel::TYPE_DAILY));
    EXPECT_FALSE(model().isPaid);
    EXPECT_FALSE(model().isFreeSpin());
    // The reels turn for three seconds after this, and the map resets a spin whose wait is over.
    EXPECT_NEAR(model().getTimeToNextDailyBonus(), DailyBonusModel::FREE_SPIN_WAIT, 1);
}

TEST_F(SlotsTest, APaidSpinIsPricedAndChargedInItsOwnCurrency) {
    // The answer is the id as a quoted JSON text, and the model has to read it as the number 7.
    configure(Value::list({entry(7, Value::list({1, 1, 1}))}), "cash", R"("7")");
    // The player is rich in coins throughout, so the refusal at 49 cash can come only from a check
    // of the currency that the machine names.
    Context::userModel().alterCoins(1000, true);
    setCash(PRICE - 1);
    EXPECT_FALSE(DailyBonusModel::canAffordSpin());
    setCash(PRICE + 10);
    ASSERT_TRUE(DailyBonusModel::canAffordSpin());

    const int coins = Context::userModel().coins();
    ASSERT_TRUE(spin(DailyBonusModel::TYPE_DAILY));
    EXPECT_TRUE(model().isPaid);
    EXPECT_EQ(model().spinAwardId(), 7);
    EXPECT_EQ(Context::userModel().cash(), 10);
    // The coins stay the same although the entry awards 5 of them: a spin of the model alone
    // charges the price and keeps the id of the award, but pays nothing out.
    EXPECT_EQ(Context::userModel().coins(), coins);
}

TEST_F(SlotsTest, AMachineThatSellsItsSpinsAsksForTheCurrencyThatTheyCost) {
    for (const std::string currency : {"cash", "coins"}) {
        // In each round the machine's own currency is one short of the price, 49 against 50, while
        // the other stands at 1000. A machine that looked at the wrong balance would go on and
        // spin.
        configure(Value::list({entry(7, Value::list({1, 1, 1}))}), currency, "7");
        // Rich in the other currency.
        Context::userModel().alterCoins((currency == "coins" ? PRICE - 1 : 1000) - Context::userModel().coins(), true);
        setCash(currency == "cash" ? PRICE - 1 : 1000);
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
        step(SLIDE_FRAMES);
        tap("spinButton");
        step(SLIDE_FRAMES);
        ASSERT_THAT(openPanels(), Contains("noCurrencyAlert")) << currency;
        // The alert carries the currency it asks for as its data, and as the panel opened last it
        // stands at the end of the list. No request may have gone out, since the refusal comes
        // before the server is asked.
        EXPECT_EQ(Context::popUpManager().panels().back()->initObj.get<std::string>(), currency);
        EXPECT_EQ(http->count("awardDailyBonus"), 0);
        clearPopUps();
    }
}

TEST_F(SlotsTest, TheQuestsSpinsAreSpentBeforeAnyIsPaidFor) {
    configure(Value::list({entry(2, Value::list({1, 1, 1}))}), "coins", "2");
    Context::dailyQuestModel().setFreeSpins(2);
    const int coins = Context::userModel().coins();
    std::vector<bool> paid;
    for (int i = 0; i < 3; ++i) {
        // The flag is reset by hand before every spin, so that what is recorded belongs to this
        // spin and is not left over from the one before.
        model().isPaid = false;
        ASSERT_TRUE(spin(DailyBonusModel::TYPE_QUEST));
        paid.push_back(model().isPaid);
    }
    EXPECT_THAT(paid, ElementsAre(false, false, true));
    EXPECT_EQ(Context::dailyQuestModel().freeSpins(), 0);
    // Three spins cost only one price: the first two use up the quest's free spins and the third
    // is paid for.
    EXPECT_EQ(Context::userModel().coins(), coins - PRICE);
}

TEST_F(SlotsTest, EachAnswerSpendsTheSpinOfTheMachineThatAskedForIt) {
    configure(Value::list({entry(2, Value::list({1, 1, 1}))}), "coins", "2");
    Context::keysModel().setFreeSpins(1);
    Context::dailyQuestModel().setFreeSpins(1);
    int answers = 0;
    // The second request goes out before the first is answered.
    for (const int type : {DailyBonusModel::TYPE_KEYS, DailyBonusModel::TYPE_QUEST})
        model().spinSlots(type, {&Context::root(), [&answers] { ++answers; }});
    // Both requests are under way together. Had the answers relied on the type asked for last, the
    // quest's spin would be used for both and the spin of the keys would be left over.
    ASSERT_TRUE(stepUntil([&] { return answers == 2; }));
    EXPECT_EQ(Context::keysModel().freeSpins(), 0);
    EXPECT_EQ(Context::dailyQuestModel().freeSpins(), 0);
}

TEST_F(SlotsTest, ASpinIsSpentOrChargedByWhatIsLeftWhenItsAnswerComes) {
    // The price is in cash and the player has 60, enough for exactly one paid spin.
    configure(Value::list({entry(2, Value::list({1, 1, 1})), entry(3, Value::list({2, 2, 2}))}), "cash", "3");
    Context::dailyQuestModel().setFreeSpins(1);
    setCash(PRICE + 10);
    int answers = 0;
    int errors = 0;
    // Counts answers and errors apart, because the end of this test depends on which of the two
    // handlers is called. The flag is cleared first so that it tells how this request went out.
    const auto request = [&] {
        model().isPaid = false;
        model().spinSlots(DailyBonusModel::TYPE_QUEST, {&Context::root(), [&answers] { ++answers; }},
                          {&Context::root(), [&errors] { ++errors; }});
    };
    // Both ask for the one free spin: the first answer spends it and the second is charged.
    request();
    request();
    ASSERT_TRUE(stepUntil([&] { return answers + errors == 2; }));
    // Two answers, no error, no free spin left, and 60 - 50 = 10 cash: the second spin was charged
    // although it was asked for while the free one was still there.
    EXPECT_EQ(std::vector({answers, errors, Context::dailyQuestModel().freeSpins(), Context::userModel().cash()}),
              std::vector({2, 0, 0, 10}));
    // The request went out as a free one.
    EXPECT_FALSE(model().isPaid);

    // A paid spin whose price is no longer there when the answer comes wins nothing.
    setCash(PRICE);
    // The server now answers 2 instead of 3. If the failed spin were taken over, the award id
    // would change, so finding 3 afterwards shows that the answer was dropped.
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.url.ends_with("single/awardDailyBonus"))
            response = {.status = 200, .body = "2"};
    };
    // The price is there when the request goes out and one short when the answer comes. The
    // balance stays at 49, so nothing is taken in part either.
    request();
    setCash(PRICE - 1);
    ASSERT_TRUE(stepUntil([&] { return answers + errors == 3; }));
    EXPECT_EQ(std::vector({answers, errors, Context::userModel().cash(), model().spinAwardId()}),
              std::vector({2, 1, PRICE - 1, 3}));
}

TEST_F(SlotsTest, AMachineWhoseLayoutLacksItsTitleAndCloseButtonStillSpins) {
    // Copies the shared layout and puts it back when the test ends. A destructor does this also
    // when an ASSERT leaves the test early, which a line at the end would not.
    struct Restored {
        Value layout = LayoutManager::LAYOUT_DATA;
        ~Restored() { LayoutManager::LAYOUT_DATA = layout; }
    } restored;
    for (const char* part : {"txtTitle", "closeButton"})
        LayoutManager::LAYOUT_DATA.edit("DailyBonusPanel").erase(part);
    Context::userModel().alterCoins(1000, true);
    // Paid in the jackpot view with its countdown, paid in the plain one, and free until it turns to the jackpot.
    for (const auto& [freeSpin, jackpot] : {std::pair{false, true}, {false, false}, {true, true}}) {
        SCOPED_TRACE(fmt::format("free {} jackpot {}", freeSpin, jackpot));
        // The wait of 50 seconds gives the jackpot view a countdown to show, and it does not run
        // out while the test plays.
        configure(Value::list({entry(3, Value::list({2, 2, 2}))}), "coins", "3", freeSpin, 50);
        DailyBonusModel::ENABLE_JACKPOT = jackpot;
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
        step(SLIDE_FRAMES);
        tap("spinButton");
        // The reels turn for about three seconds, so five are enough for them to stop and for the
        // prize to be shown.
        step(5 * FRAMES_PER_SECOND);
        ASSERT_THAT(openPanels(), Contains("dailyBonusPanel"));
        // After a free spin the share button leads on to the next view instead of closing the
        // machine, and the missing parts must not break that change either.
        if (freeSpin) {
            tap("shareButton");
            step(2 * FRAMES_PER_SECOND);
            EXPECT_THAT(openPanels(), Contains("dailyBonusPanel"));
        }
        clearPopUps();
    }
}

TEST_F(SlotsTest, AnAcceptedSpinDisarmsTheLeverAndTheButtonUntilTheReelsStop) {
    configure(Value::list({entry(3, Value::list({2, 2, 2}))}), "coins", "3", true);
    openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
    step(SLIDE_FRAMES);
    tap("spinButton");
    step(2);
    // Two frames after the tap the reels have only begun. The lever still stands there but takes
    // no touch, while the button is hidden altogether.
    EXPECT_FALSE(find("lever")->touchable);
    EXPECT_FALSE(find("spinButton")->visible);
    // A second pull in the middle of the spin. Were the lever still armed, another request would
    // go out, and the count below would be 2.
    tap("lever");
    step(5 * 60);
    EXPECT_TRUE(find("spinButton")->visible);
    EXPECT_EQ(http->count("awardDailyBonus"), 1);
    EXPECT_EQ(text("txtTotalBonus"), lang("panel_dailyBonus_won_coins", 5));
}

// The reels and the prize follow the first entry of the answered id; an award of 0 coins is still the coins prize.
TEST_F(SlotsTest, ThePrizeIsTheFirstEntryOfItsIdAndNoughtCoinsAreShown) {
    // Builds an entry with the same id 4 each time, so one table can hold it twice and differ only
    // in the symbols and the coins.
    const auto paying = [](Value combination, int coins) {
        Value paid = entry(4, std::move(combination));
        paid.set("award", Value::object({{"coins", coins}}));
        return paid;
    };
    const std::pair<Value, int> cases[] = {
        {Value::list({paying(Value::list({1, 1, 1}), 5), paying(Value::list({2, 2, 2}), 7)}), 5},
        {Value::list({paying(Value::list({3, 3, 3}), 0)}), 0},
    };
    for (const auto& [table, won] : cases) {
        // The spin is free, so the balance changes by the prize alone. In the first table both
        // entries answer to id 4, and the player gets the 5 coins of the first, not the 7 of the
        // second.
        configure(table, "coins", "4", true);
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
        step(SLIDE_FRAMES);
        const int coins = Context::userModel().coins();
        tap("spinButton");
        step(5 * 60);
        EXPECT_EQ(Context::userModel().coins(), coins + won);
        EXPECT_EQ(text("txtTotalBonus"), lang("panel_dailyBonus_won_coins", won));
        clearPopUps();
    }
}

// Refused offline or for want of coins, a pull of the lever still leaves it waiting for the machine to be armed again,
// while the button stays armed.
TEST_F(SlotsTest, ALeverPullThatIsRefusedLeavesTheLeverWaitingForTheNextArming) {
    // The plain view is forced for both rounds, and the old setting is kept to be put back at the
    // end, since the switch is static and outlives the test.
    const bool jackpot = std::exchange(DailyBonusModel::ENABLE_JACKPOT, false);
    for (const bool isOffline : {false, true}) {
        SCOPED_TRACE(isOffline ? "offline" : "no coins");
        configure(Value::list({entry(3, Value::list({2, 2, 2}))}), "coins", "3");
        // Each round has just one reason to refuse: 49 coins while online, and then 1000 coins
        // while offline.
        setCoins(isOffline ? 1000 : PRICE - 1);
        if (isOffline) {
            // The map is shown anew when the network goes.
            services().network->setCondition(Network::Condition::Down);
            // Being offline is not enough: the screen must also have finished changing before the
            // panel is opened. The pop-ups that come with the map shown anew are cleared away
            // after that.
            ASSERT_TRUE(stepUntil([] { return !Context::isOnline() && !Context::screensManager().isChanging(); }));
            step(60);
            clearPopUps();
        }
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
        step(SLIDE_FRAMES);
        ASSERT_TRUE(find("lever")->touchable);
        tap("lever");
        step(SLIDE_FRAMES);
        EXPECT_THAT(openPanels(), Contains(isOffline ? "serverErrorAlert" : "noCurrencyAlert"));
        // The lever gives up its touch as soon as it is pulled, before the refusal, and a refusal
        // does not give it back. The button is hidden only by an accepted spin, so the player can
        // still try again with it.
        EXPECT_FALSE(find("lever")->touchable);
        EXPECT_TRUE(find("spinButton")->visible);
        EXPECT_EQ(http->count("awardDailyBonus"), 0);
        services().network->setCondition(Network::Condition::Up);
        step(SLIDE_FRAMES);
        clearPopUps();
    }
    DailyBonusModel::ENABLE_JACKPOT = jackpot;
}

// The jackpot view has no title; a machine whose spins are still to be spun hides its ribbon and close button only.
// Its share button carries the network's logo, whether it shares or collects.
TEST_F(SlotsTest, TheJackpotViewHasNoTitleAndTheShareButtonCarriesTheLogo) {
    const bool jackpot = std::exchange(DailyBonusModel::ENABLE_JACKPOT, true);
    struct Case {
        int keysSpins;
        bool title;
        bool header;
    };
    // With one spin of the keys left, the machine shows its plain view: the title is there and the
    // ribbon hidden. With none left it turns to the jackpot view, where it is the other way round.
    for (const Case& each : {Case{1, true, false}, Case{0, false, true}}) {
        SCOPED_TRACE(each.keysSpins);
        configure(Value::list({entry(3, Value::list({2, 2, 2}))}), "coins", "3");
        Context::keysModel().setFreeSpins(each.keysSpins);
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, DailyBonusPanelData{.isKeys = true});
        step(SLIDE_FRAMES);
        EXPECT_EQ(find("txtTitle")->visible, each.title);
        EXPECT_EQ(find("header")->visible, each.header);
        const auto share = as<Button>(find("shareButton"));
        ASSERT_TRUE(share);
        // The logo is looked for by its place and size inside the button, 80 by 80 at (16, 12), so
        // a change of the button's layout has to be followed here.
        const auto logo = std::ranges::find_if(share->container()->children(), [](const Ref<DisplayObject>& child) {
            return child->x == 16 && child->y == 12 && child->width() == 80 && child->height() == 80;
        });
        EXPECT_NE(logo, share->container()->children().end());
        clearPopUps();
    }
    Context::keysModel().setFreeSpins(0);
    DailyBonusModel::ENABLE_JACKPOT = jackpot;
}

TEST_F(SlotsTest, AnEmptyOrShortCombinationIsAnErrorAndClosesTheMachine) {
    // A combination needs a symbol for each of the three reels, so none and two are both too few.
    // The spin is free, which rules out a refusal for want of coins.
    for (const Value& combination : {Value::list(), Value::list({1, 1})}) {
        configure(Value::list({entry(5, combination)}), "coins", "5", true);
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
        step(SLIDE_FRAMES);
        tap("spinButton");
        step(SLIDE_FRAMES * 2);
        // The whole list is compared, so the alert has to be there and the machine must be gone
        // from under it.
        EXPECT_THAT(openPanels(), ElementsAre("serverErrorAlert"));
        clearPopUps();
    }
}

TEST_F(SlotsTest, OfflineTheKeysAndQuestMachinesCanBeLeftWithTheirSpins) {
    configure(Value::list({entry(5, Value::list({1, 1, 1}))}), "coins", "5");
    Context::keysModel().setFreeSpins(1);
    Context::dailyQuestModel().setFreeSpins(1);
    for (const DailyBonusPanelData data : {DailyBonusPanelData{.isKeys = true}, DailyBonusPanelData{.isQuest = true}}) {
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, data);
        step(SLIDE_FRAMES);
        // Online the machine cannot be left before its spin is used. This also shows that the
        // close button found later is there because of the lost connection.
        EXPECT_FALSE(find("closeButton")->visible) << "online, the spin is to be spun";
        clearPopUps();

        // The map is shown anew when the network goes.
        services().network->setCondition(Network::Condition::Down);
        ASSERT_TRUE(stepUntil([] { return !Context::isOnline() && !Context::screensManager().isChanging(); }));
        step(60);
        clearPopUps();
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, data);
        step(SLIDE_FRAMES);
        tap("spinButton");
        step(SLIDE_FRAMES);
        EXPECT_THAT(openPanels(), Contains("serverErrorAlert"));
        // The alert is the panel opened last and lies over the machine, so it is closed first, and
        // only then is the machine's own close button tapped.
        Context::popUpManager().closePanel(Context::popUpManager().panels().back());
        step(SLIDE_FRAMES);
        tap("closeButton");
        step(SLIDE_FRAMES);
        EXPECT_THAT(openPanels(), Not(Contains("dailyBonusPanel")));
        services().network->setCondition(Network::Condition::Up);
        step(SLIDE_FRAMES);
        clearPopUps();
    }
    // Both spins are still there after the refused tries, so leaving the machine offline costs the
    // player nothing.
    EXPECT_EQ(Context::keysModel().freeSpins(), 1);
    EXPECT_EQ(Context::dailyQuestModel().freeSpins(), 1);
}

// Without a free spin the machine turns to its jackpot view, which has a crest of its own.
// The keys panel's meter lies on its bar's top left corner, whatever rim the bar has.
TEST_F(SlotsTest, TheKeysMeterLiesOnItsBarsCorner) {
    openPanel(OpenPanelEvent::KEYS_PANEL);
    step(60);
    const auto bar = as<LinearProgress>(find("keyBar"));
    ASSERT_TRUE(bar);
    // A position is relative to the parent, so these two noughts say that neither the bar nor the
    // meter is shifted within the part that holds it.
    EXPECT_EQ(bar->bar()->position(), (Point{0, 0}));
    EXPECT_EQ(bar->meter()->position(), (Point{0, 0}));
}

TEST_F(SlotsTest, TheCrestOfEachViewStandsWhollyBelowThePanelsTitle) {
    for (const bool freeSpin : {true, false}) {
        configure(Value::list({entry(5, Value::list({1, 1, 1}))}), "coins", "5", freeSpin);
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
        step(SLIDE_FRAMES);
        const auto title = find("header");
        const auto crest = find(freeSpin ? "slotsTop" : "slotsTopJackpot");
        ASSERT_TRUE(title && crest) << freeSpin;
        // Both bounds are taken in the same outermost coordinates, since the two may have
        // different parents. Y grows downwards, so the top of the crest must be at least as large
        // as the bottom of the ribbon, and touching is allowed.
        EXPECT_GE(crest->boundsIn(nullptr).top(), title->boundsIn(nullptr).bottom()) << freeSpin;
        clearPopUps();
    }
}

} // namespace
} // namespace lumbrook
