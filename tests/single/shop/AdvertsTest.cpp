/*
 * Drives AdManager from its placement list through an adapter to the events and coins that come
 * out. The fixture loads the placements and records the shown and dismissed events in `outcomes`;
 * choose() sets how the sandboxed advert, network or consent answers, and wait() lets game seconds
 * pass. A test calls init() and waits before it expects a placement to be ready, since cooldowns
 * run in game time. Other tests put in their own adapter or consent service, to see which calls
 * reach it and in what order.
 */
#include "ShopTest.h"

#include "platform/services/Services.h"
#include "single/ads/AdManager.h"
#include "single/ads/AdOffer.h"
#include "single/ads/adapter/MediationAdapter.h"
#include "single/ads/event/AdEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/model/vos/LevelStartData.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

// Each placement differs in what the tests need: "addGems" has a cooldown, a duration, a cap and
// an amount written as text, "early" is the interstitial, "silent" lacks `adshow`, and "late" asks
// for a level. The second award of "addGems" names a helper called "nothing", and two shows of it
// still add up to just 2 * 25 coins.
constexpr const char* PLACEMENTS = R"([
    {"name": "addGems", "position": "rewarded", "adshow": true, "cooldown": 3, "duration": 5, "cap": 2,
     "awards": [{"name": "coins", "amount": "25"}, {"name": "nothing", "type": "helper", "amount": 1}]},
    {"name": "early", "position": "interstitial", "adshow": true, "cap": 9, "awards": [{"name": "coins", "amount": 7}]},
    {"name": "silent", "position": "rewarded", "cap": 9, "awards": [{"name": "coins", "amount": 7}]},
    {"name": "late", "position": "rewarded", "adshow": true, "cap": 9, "minLevel": 13}])";

class AdvertsTest : public ShopTest {
protected:
    // The placements are loaded here but the manager is not started, so that a test can still
    // change the choices or the list before it calls init().
    AdvertsTest() {
        choose("advert", "watch");
        Context::dispatcher().on(AdEvent::AD_SHOWN, listener.get(), [this] { outcomes.push_back("shown"); });
        Context::dispatcher().on(AdEvent::AD_DISMISSED, listener.get(), [this] { outcomes.push_back("dismissed"); });
        load();
    }

    static AdManager& ads() { return Context::adManager(); }
    static void load() { ads().loadConfig(json::parse(PLACEMENTS)); }
    static void wait(int seconds) { runtime().step(seconds * FRAMES_PER_SECOND); }

    // Returns the outcomes of this one request, as the list is emptied first. An answer that takes
    // longer than `seconds` is missing from the result, though it still lands in `outcomes`
    // afterwards.
    Texts show(std::string_view placement, int seconds = 1) {
        outcomes.clear();
        ads().tryToShowAd(placement);
        wait(seconds);
        return outcomes;
    }
};

// The cooldown of 3 holds the placement back after init(): not ready after 2 seconds, ready after
// 3. "late" is still refused then, because of its level.
TEST_F(AdvertsTest, APlacementKeepsToItsWaitsItsLimitAndItsLevel) {
    ads().init();
    wait(2);
    EXPECT_FALSE(ads().isAdReadyForTrigger("addGems"));
    wait(1);
    ASSERT_TRUE(ads().isAdReadyForTrigger("addGems"));
    EXPECT_FALSE(ads().isAdReadyForTrigger("late"));

    // A cancelled advert costs nothing: it starts no wait and does not count towards the cap, so
    // the placement is ready again at once.
    choose("advert", "cancel");
    EXPECT_THAT(show("addGems"), ElementsAre("dismissed"));
    EXPECT_TRUE(ads().isAdReadyForTrigger("addGems"));
    choose("advert", "watch");
    // A watched advert starts the duration of 5: not ready after 4 seconds, ready after 6.
    EXPECT_THAT(show("addGems", 4), ElementsAre("shown"));
    EXPECT_FALSE(ads().isAdReadyForTrigger("addGems"));
    wait(2);
    EXPECT_TRUE(ads().isAdReadyForTrigger("addGems"));
    // The second show uses up the cap of 2, so that 7 seconds, well past the duration, no longer
    // make the placement ready.
    EXPECT_THAT(show("addGems", 7), ElementsAre("shown"));
    EXPECT_FALSE(ads().isAdReadyForTrigger("addGems"));
    EXPECT_EQ(gained(), 50);
    EXPECT_EQ(gainedOnServer(), 50);
}

TEST_F(AdvertsTest, EachRequestGetsOneAnswerAlsoAfterThePlacementsAreLoadedAgainUnlessNoAdvertComes) {
    ads().init();
    wait(1);
    EXPECT_THAT(show("addGems"), ElementsAre("shown"));
    // Loading the list again must not register the answers twice, or the requests below would
    // report more than one outcome.
    load();
    choose("advert", "cancel");
    // Both answer "shown" although adverts are set to be cancelled. They list 7 coins each, but
    // the total below is 25 + 7, so just one of the two pays. A placement that is not in the list
    // is answered with "dismissed", which keeps a caller from waiting for ever.
    EXPECT_THAT(show("early"), ElementsAre("shown"));
    EXPECT_THAT(show("silent"), ElementsAre("shown"));
    EXPECT_THAT(show("unknown"), ElementsAre("dismissed"));
    EXPECT_EQ(AdOffer::awardLabel("addGems", "rocket"), "");
    EXPECT_EQ(gained(), 25 + 7);

    // Without an advert the request is tried 31 times, a second apart, and then given up with no answer at all.
    choose("adNetwork", "noAdverts");
    // 29 seconds here and 2 more cover the 31 tries. The network gets its adverts back after that,
    // so a request still pending would be answered within the last 5 seconds.
    EXPECT_THAT(show("addGems", 29), testing::IsEmpty());
    wait(2);
    choose("adNetwork", "");
    wait(5);
    EXPECT_THAT(outcomes, testing::IsEmpty());
}

// Listeners have to read `triggerData` with care: it is filled when a cancelled video closes, and
// null when a watched one does, because the "shown" that went before has ended the request. The
// order differs too, with "closed" before "dismissed" but after "shown". The interstitial reports
// no closing at all.
TEST_F(AdvertsTest, EachOutcomeNamesItsPlacementAndAClosedVideoIsAnnouncedFirst) {
    Texts heard;
    const auto record = [&heard](const char* what) {
        return [&heard, what](const AdEvent& event) {
            heard.push_back(fmt::format("{} {}", what, event.triggerData ? event.triggerData->name : "none"));
        };
    };
    Context::dispatcher().on(AdEvent::AD_SHOWN, listener.get(), record("shown"));
    Context::dispatcher().on(AdEvent::AD_DISMISSED, listener.get(), record("dismissed"));
    Context::dispatcher().on(AdEvent::AD_COMMON_DISMISSED, listener.get(), record("closed"));
    ads().init();
    wait(3);

    const std::pair<const char*, Texts> cases[] = {
        {"cancel", {"closed addGems", "dismissed addGems"}},
        {"watch", {"shown addGems", "closed none"}},
    };
    for (const auto& [choice, expected] : cases) {
        choose("advert", choice);
        heard.clear();
        show("addGems", 4);
        EXPECT_EQ(heard, expected) << choice;
    }
    heard.clear();
    show("early", 2);
    EXPECT_EQ(heard, Texts{"shown early"});
}

// The adapter comes with the first placements, and starts only once there are some: until then the start is tried
// again every second.
TEST_F(AdvertsTest, TheAdapterComesWithThePlacementsAndStartsOnlyOnceThereAreSome) {
    // This manager gets no placements, so it has no adapter to pass the request to, and the
    // request ends without an event.
    const auto fresh = make<AdManager>();
    fresh->justInitializeMe();
    fresh->tryToShowAd("addGems");
    wait(1);
    EXPECT_THAT(outcomes, testing::IsEmpty()) << "no adapter, no answer";

    // An empty config takes away the placements that the fixture loaded. After load() the 5
    // seconds cover up to one second until the next try and the cooldown of 3.
    ads().loadConfig(Value());
    ads().init();
    wait(4);
    EXPECT_FALSE(ads().isAdReadyForTrigger("addGems"));
    load();
    wait(5);
    EXPECT_TRUE(ads().isAdReadyForTrigger("addGems"));
    fresh->dispose();
}

// An adapter whose player has not been asked for consent yet, and which has an advert of each kind ready.
class UnaskedAdapter : public IAdAdapter {
public:
    void init() override {}
    void initialize(AdManager&, bool) override {}
    bool isRewardedReady() const override { return true; }
    bool isInterstitialReady() const override { return true; }
    bool hasAskedUserConsent() const override { return false; }
    void askUserConsent() override { calls.push_back("askUserConsent"); }
    void showAd() override { calls.push_back("showAd"); }
    void showInterstitial() override { calls.push_back("showInterstitial"); }

    // The names of the calls in the order they came; the test clears them before each placement.
    std::vector<std::string> calls;
};

TEST_F(AdvertsTest, AnAdapterWhosePlayerWasNotAskedAsksForConsentAndShowsNothing) {
    const auto adapter = make<UnaskedAdapter>();
    // The factory hands out the very adapter the test holds, so its recorded calls can be read
    // from outside the manager.
    const auto manager = make<AdManager>([adapter] { return adapter; });
    manager->justInitializeMe();
    manager->loadConfig(json::parse(PLACEMENTS));
    manager->init();
    wait(1);
    // One rewarded and one interstitial placement, because they are shown by different adapter
    // calls. Both adverts are ready, so it is the missing consent alone that stops them, and two
    // seconds bring one question and not a repeated one.
    for (const char* placement : {"addGems", "early"}) {
        adapter->calls.clear();
        outcomes.clear();
        manager->tryToShowAd(placement);
        wait(2);
        EXPECT_THAT(adapter->calls, ElementsAre("askUserConsent")) << placement;
        EXPECT_THAT(outcomes, testing::IsEmpty()) << placement;
    }
    EXPECT_EQ(gained(), 0);
    manager->dispose();

    const auto mediation = make<MediationAdapter>();
    // The mediation adapter answers yes even before it is asked, so the manager does not stop at
    // the question of consent with it.
    EXPECT_TRUE(mediation->hasAskedUserConsent());
    mediation->askUserConsent();
    EXPECT_TRUE(mediation->hasAskedUserConsent());
    mediation->dispose();
}

// Starting the wait by name counts like a show although no advert runs. With a duration of 2 the
// placement is back after 2 seconds the first time; the second start reaches the cap of 2, and 5
// seconds do not bring it back. Names that the list lacks are never ready, and starting their wait
// does nothing to the others.
TEST_F(AdvertsTest, AWaitStartedByNameCountsAShow) {
    ads().loadConfig(json::parse(R"([{"name": "doubleCoins", "position": "rewarded", "cooldown": 0,
        "duration": 2, "cap": 2}])"));
    ads().init();
    wait(1);
    EXPECT_FALSE(ads().isAdReadyForTrigger(AdTriggerVO::DQ_SLOT_MACHINE));
    ASSERT_TRUE(ads().isAdReadyForTrigger(AdTriggerVO::DOUBLE_COINS));
    ads().startTriggerToWait(AdTriggerVO::DOUBLE_COINS);
    ads().startTriggerToWait(AdTriggerVO::RETURN_TO_MAP);
    wait(1);
    EXPECT_FALSE(ads().isAdReadyForTrigger(AdTriggerVO::DOUBLE_COINS));
    wait(1);
    ASSERT_TRUE(ads().isAdReadyForTrigger(AdTriggerVO::DOUBLE_COINS));
    ads().startTriggerToWait(AdTriggerVO::DOUBLE_COINS);
    wait(5);
    EXPECT_FALSE(ads().isAdReadyForTrigger(AdTriggerVO::DOUBLE_COINS));
}

TEST_F(AdvertsTest, ThePlacementsThatNoScreenAsksForKeepTheirNames) {
    ads().loadConfig(json::parse(R"([{"name": "dqSlotMachine", "position": "rewarded"},
        {"name": "doubleCoins", "position": "rewarded"}, {"name": "returnToMap", "position": "interstitial"}])"));
    const std::pair<const char*, const char*> names[] = {{AdTriggerVO::DQ_SLOT_MACHINE, "dqSlotMachine"},
                                                         {AdTriggerVO::DOUBLE_COINS, "doubleCoins"},
                                                         {AdTriggerVO::RETURN_TO_MAP, "returnToMap"}};
    for (const auto& [constant, name] : names) {
        // The lookup works on the loaded list alone, with no init() before it. It can come back
        // empty, hence the check before the name is read.
        const Ref<AdTriggerVO> trigger = ads().getTriggerByName(constant);
        ASSERT_TRUE(trigger) << name;
        EXPECT_EQ(trigger->name, name);
    }
}

// Both the label and the payment go by the leading number, so "12 coins" shows "+12" and pays 12.
TEST_F(AdvertsTest, AnAmountIsReadByTheDigitsThatItStartsWith) {
    ads().loadConfig(json::parse(R"([{"name": "addGems", "position": "rewarded", "adshow": true, "cap": 9,
                                      "awards": [{"name": "coins", "amount": "12 coins"}]}])"));
    ads().init();
    wait(1);
    EXPECT_EQ(AdOffer::awardLabel("addGems", "coins"), "+12");
    EXPECT_THAT(show("addGems"), ElementsAre("shown"));
    EXPECT_EQ(gained(), 12);
}

TEST_F(AdvertsTest, EveryBoosterOnTheStartPanelOffersItsAdvertWhenReadyLockedOrNot) {
    ads().loadConfig(json::parse(R"([
        {"name": "addMovesBonus", "position": "rewarded", "adshow": true, "cap": 9,
         "awards": [{"name": "movesBonus", "type": "helper", "amount": 1}]},
        {"name": "addBombs", "position": "rewarded", "adshow": true, "cap": 9,
         "awards": [{"name": "bombs", "type": "helper", "amount": 1}]}])"));
    ads().init();
    wait(1);
    ASSERT_TRUE(ads().isAdReadyForTrigger("addBombs"));

    // Twelve levels won: the extra bubbles are open, the fireballs wait for level 58.
    const Ref<Panel> start = open(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{.levelNo = 13});
    wait(1);
    for (const std::string trigger : {"addMovesBonus", "addBombs"}) {
        // The advert's button on the panel bears the name of its placement, which is how it is
        // found here.
        const Ref<DisplayObject> advert = find(trigger, *start);
        ASSERT_TRUE(advert) << trigger;
        EXPECT_TRUE(advert->visible) << trigger;
    }
}

TEST_F(AdvertsTest, TheBoosterConfirmationUsesNoUnknownBoosterAndNoAwardThatIsNotThere) {
    ads().loadConfig(json::parse(R"([
        {"name": "addRainbow", "position": "rewarded", "adshow": true, "cap": 9,
         "awards": [{"name": "coins", "amount": 5}]},
        {"name": "addRocket", "position": "rewarded", "adshow": true, "cap": 9,
         "awards": [{"name": "rocket", "type": "helper", "amount": 2}]}])"));
    ads().init();
    wait(1);
    // Makes sure the placement is ready, so that the button missing for the rainbow is owed to its
    // award: "addRainbow" pays coins and not the booster itself.
    ASSERT_TRUE(ads().isAdReadyForTrigger("addRainbow"));

    // A booster that nobody knows opens no panel at all, in place of an empty one.
    openPanel(OpenPanelEvent::CONFIRM_BUY_PANEL, ConfirmBuyData{"no such booster"});
    wait(1);
    EXPECT_EQ(count("confirmBuyPanel"), 0);
    const std::pair<const char*, bool> cases[] = {{"rainbow", false}, {"rocket", true}};
    // With the advert's button or without it, the frame and the coin bar stand where the layout puts them.
    std::vector<std::pair<double, double>> frames; // The frame's height, and the coin bar's height on the panel.
    for (const auto& [booster, hasAdvert] : cases) {
        const Ref<Panel> panel = open(OpenPanelEvent::CONFIRM_BUY_PANEL, ConfirmBuyData{booster});
        EXPECT_EQ(find("btnAdvFree", *panel) != nullptr, hasAdvert) << booster;
        const Ref<DisplayObject> frame = find("support", *panel);
        const Ref<DisplayObject> bar = find("currencyBar", *panel);
        ASSERT_TRUE(frame && bar);
        frames.emplace_back(frame->height(), bar->y);
        Context::popUpManager().closeAllPanels();
        wait(1);
    }
    // The first entry is without the advert's button, the second with it.
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(gained(), 0);
}

/// A consent service that tells what it was asked, and goes no further than its start.
struct RecordingConsent : AdConsentService {
    explicit RecordingConsent(bool supports) : supports(supports) {}

    bool supportsNetwork(std::string_view network) const override {
        calls->push_back(fmt::format("supports {}", network));
        return supports;
    }
    void setUpNetwork(std::string_view network) override { calls->push_back(fmt::format("set up {}", network)); }
    // The callback is dropped, so the chain ends here and the recorded list stays short.
    void initialise(Action) override { calls->push_back("initialise"); }
    void requestUpdate(OnResult) override {}
    ConsentInformation information() const override { return {}; }
    void loadForm(OnResult) override {}
    void showForm(Action) override {}

    bool supports;
    // Held through a pointer because supportsNetwork() is const and still has to add to the list.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// The advert service is set up for the ad network before it starts, where it supports that network; and only once.
TEST_F(AdvertsTest, TheAdvertServiceIsSetUpForItsNetworkWhereItSupportsIt) {
    // The sandbox's service is kept and put back at the end, since services() would otherwise go
    // on handing out the recording one.
    const auto sandbox = services().adConsent;
    for (const bool supports : {true, false}) {
        const auto recording = make<RecordingConsent>(supports);
        services().adConsent = recording;
        const auto adapter = make<MediationAdapter>();
        adapter->initialize(ads());
        adapter->init();
        // The second init() must add no call: the expected lists hold one round.
        adapter->init();
        const std::vector<std::string> expected =
            supports ? std::vector<std::string>{"supports AdMob", "set up AdMob", "initialise"}
                     : std::vector<std::string>{"supports AdMob", "initialise"};
        EXPECT_EQ(*recording->calls, expected);
    }
    services().adConsent = sandbox;
}

TEST_F(AdvertsTest, NoneIsOfferedWithoutConsent) {
    choose("adConsent", "deny");
    ads().init();
    // 4 seconds outlast the cooldown of 3, so it is the refused consent that keeps the placement
    // from being ready.
    wait(4);
    EXPECT_FALSE(ads().isAdReadyForTrigger("addGems"));
}

} // namespace
} // namespace lumbrook
