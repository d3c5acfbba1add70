/*
 * Chains the mascot's clip sequences, each one starting the next through the action kept in _then.
 * idle() alternates between resting and blinking for as long as nothing interrupts, load() cuts in
 * and returns to it, and success() switches for good to a loop of jumps and rests.
 */
#include "single/view/game/launcher/Character.h"

#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

// A draw from 0 to 10 above this blinks.
constexpr int MOST_TO_STAY_IDLE = 7;
constexpr int MOST_BLINK_REPEATS = 2;
constexpr int MOST_IDLE_REPEATS = 3;
constexpr double IDLE_FPS = 15;
constexpr double LIVELY_FPS = 24;
constexpr double LOAD_FPS = 34;
constexpr int JUMPS = 4;
constexpr Duration BEFORE_REST = frames(60);
constexpr Duration REST = frames(80);

} // namespace

void Character::setUp() {
    Sprite::setUp();
    touchable = false;
    _clip = addChild(GameEffects::createBasicClip(fmt::format("char_{}", _id), "Vorividev"));
    // _then is emptied before it runs, since the action may call play() and store its successor
    // there.
    if (_clip)
        _clip->on(Event::COMPLETE, this, [this] { std::exchange(_then, {})(); });
    idle();
}

void Character::play(std::string_view sequence, double fps, Action then, bool backwards) {
    if (!_clip)
        return;
    _then = std::move(then);
    _clip->reverse = backwards;
    _clip->setFps(fps);
    _clip->setSequence(sequence);
}

void Character::idle() {
    bool blinks = MathUtil::randomInt(0, 10) > MOST_TO_STAY_IDLE;
    // _repeats is 0 at the first play after a change, so a run of blinks ends after three plays.
    if (blinks == _isBlinking && _repeats >= (blinks ? MOST_BLINK_REPEATS : MOST_IDLE_REPEATS))
        blinks = !blinks;
    _repeats = std::exchange(_isBlinking, blinks) == blinks ? _repeats + 1 : 0;
    play(blinks ? "blink" : "idle", blinks ? LIVELY_FPS : IDLE_FPS, {this, &Character::idle});
}

void Character::load() {
    // Loading would replace _then and so break the chain of jumps.
    if (!_isCelebrating)
        play("load_bubble", LOAD_FPS, {this, &Character::idle});
}

void Character::success() {
    _isCelebrating = true;
    play("prepares_to_jump", LIVELY_FPS, {this, [this] { jump(JUMPS); }});
}

void Character::jump(int times) {
    if (times > 0)
        return play("happy", LIVELY_FPS, {this, [this, times] { jump(times - 1); }});
    play("prepares_to_jump", LIVELY_FPS, {}, true);
    // Timers lead on from here, as these sequences carry no action: rest at 60 frames, the next
    // round at 140.
    delayedCall(BEFORE_REST, {this, [this] { play("idle", LIVELY_FPS); }});
    delayedCall(BEFORE_REST + REST, {this, &Character::success});
}

} // namespace lumbrook
