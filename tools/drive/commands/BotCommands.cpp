/*
 * Lets the bot play the level that is running: to its end with `autoplay`, for a number of shots
 * with `shoot`, until more shots are offered with `waste`, or one act at a time during a
 * benchmark. playOut() carries a whole level through and is also called from outside this
 * namespace block. It leaves the outcome in lastResult, which the `result` key shows until the
 * next playOut() clears it.
 */
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "drive/commands/Playing.h"
#include "drive/commands/Samples.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook::drive {

namespace {

constexpr int ENDING_FRAMES = 10 * FRAMES_PER_SECOND;

Value lastResult;

void awaitLevel(Driver& driver) {
    waitForScreen(driver);
    if (!Bot::isLevelRunning())
        fail("no level is being played");
}

Bot botFor(Driver& driver, Bot::Intent intent) {
    awaitLevel(driver);
    return Bot(driver, intent);
}

// `autoplay lose` misses on purpose. Either way it ends on the screen that follows the level.
const Command AUTOPLAY("autoplay", [](Driver& driver, Arguments& arguments) {
    const std::string manner = arguments.remaining() > 0 ? arguments.word() : "win";
    if (manner != "win" && manner != "lose")
        fail("the bot can play to \"win\" or to \"lose\"");
    awaitLevel(driver);
    return playOut(driver, manner == "win" ? Bot::Intent::Win : Bot::Intent::Lose);
});

const StateKey RESULT("result", [](Driver&) { return lastResult; });

// Ends when the last shot's turn does.
const Command SHOOT("shoot", [](Driver& driver, Arguments& arguments) {
    const int shots = arguments.count();
    Bot bot = botFor(driver, Bot::Intent::Win);
    // The count alone is not enough: after the last shot the bot goes on until no bubble is
    // active.
    bot.playUntil([&] { return bot.shotsFired() >= shots && !ShootSystem::instance()->activeBubble(); });
    return Value::object({{"shots", bot.shotsFired()}});
});

// Misses until more shots are offered.
const Command WASTE("waste", [](Driver& driver, Arguments&) {
    botFor(driver, Bot::Intent::Lose).playUntil([] {
        return Context::gameModel().outOfMovesPanelShown && Context::gameModel().bubblesLeft() == 0;
    });
    // playUntil() can also return because the level is over, so this tells the two cases apart.
    if (!Bot::isLevelRunning())
        fail("the level ended without an offer");
    return Value();
});

const BenchActivity PLAYING("bot", [](Driver& driver) {
    // A benchmark may run on after the level has ended; the bot then does nothing.
    if (Bot::isLevelRunning())
        Bot(driver).act();
});

} // namespace

Value playOut(Driver& driver, Bot::Intent intent) {
    Bot bot(driver, intent);
    const auto firstFrame = runtime().clock().frame();
    const auto listener = make<Object>();
    // Cleared first, so that the wait for a result below can only be met by this level's END_GAME
    // and not by an earlier outcome.
    lastResult = Value();
    bool hadFinale = false;
    Context::dispatcher().on(GameEvent::GRAND_FINALE, listener.get(), [&] { hadFinale = true; });
    Context::dispatcher().on(GameEvent::END_GAME, listener.get(), [&](const GameEvent& end) {
        lastResult = Value::object({{"won", end.endType == GameModel::END_SUCCESS},
                                    {"finale", hadFinale},
                                    {"stars", end.stars},
                                    {"score", end.score},
                                    {"shots", bot.shotsFired()},
                                    {"frames", runtime().clock().frame() - firstFrame}});
    });
    // The condition is never met, so the bot plays until the level itself stops it.
    bot.playUntil([] { return false; });
    if (!driver.stepUntil([] { return !lastResult.isAbsent(); }, ENDING_FRAMES))
        fail("the level's ending never finished");
    driver.step();
    waitForScreen(driver);
    return lastResult;
}

} // namespace lumbrook::drive
