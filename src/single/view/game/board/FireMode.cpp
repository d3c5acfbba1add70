/*
 * Switches the music, backdrop, pots and wall lights between normal play and the levels of fire
 * mode. showFireMode() may be called again while the mode is on: the first call with a backdrop
 * builds the lights, later ones rearrange them for the new level. hideFireMode() sets the level to
 * 0 and fades the lights out. `_fireModeLights` holds the left wall's clips before the right
 * wall's, and arrangeLights() depends on that order.
 */
#include "single/view/game/board/FireMode.h"

#include "core/managers/SoundsManager.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/view/components/Background.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/game/Pot.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/ShootSystem.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

constexpr int FIRST_TUTORIAL_LEVEL = 7;
constexpr int LIGHTS_PER_SIDE = 9;
constexpr double LIGHT_HEIGHT = 160;
constexpr double FADE_FRAMES = 15;
// From the backdrop's side edges and the top of the board.
constexpr Point LEFT_LIGHTS_SHIFT{0, -10};
constexpr Point RIGHT_LIGHTS_SHIFT{6, -20};

// Null without a game screen or while the screen has no backdrop, so callers test it first.
Background* background() {
    const GameScreen* screen = GameEffects::gameScreen();
    return screen ? screen->background().get() : nullptr;
}

} // namespace

void FireMode::showFireMode(int type) {
    SoundsMap::startMusic(SoundsMap::FIRE_MUSIC);
    Context::soundsManager().stopSound(SoundsMap::GAME_MUSIC);
    if (_board.levelVO().number >= FIRST_TUTORIAL_LEVEL && !_board.gameIsEnding && !ShootSystem::instance()->locked)
        LevelTutorials::trigger("fireMode");
    // Compared before `_level` is updated: a step from 1 to 2 plays "combo2", while a repeat or a
    // step down is silent.
    if (type > _level)
        GameEffects::playSound(fmt::format("combo{}", type));
    if (background())
        background()->darkenBackground(type);
    _level = type;
    for (const Ref<Pot>& pot : _board.dropSystem().pots())
        pot->addLight();
    if (!_fireModeLights.empty())
        arrangeLights();
    else if (background())
        addLights();
}

void FireMode::hideFireMode() {
    // A second call in a row ends here, so the music and filters aren't touched again.
    if (std::exchange(_level, 0) == 0)
        return;
    if (background())
        background()->removeFilters();
    SoundsManager& sounds = Context::soundsManager();
    // A muted track counts as heard, so it isn't started over. Menu music also keeps the game
    // track from starting.
    const auto isHeard = [&](std::string_view track) { return sounds.isPlaying(track) || sounds.isMute(track); };
    if (!isHeard(SoundsMap::GAME_MUSIC) && !isHeard(SoundsMap::MENU_MUSIC))
        SoundsMap::startMusic(SoundsMap::GAME_MUSIC);
    sounds.stopSound(SoundsMap::FIRE_MUSIC);

    if (_fireModeLights.empty())
        return;
    // The list is emptied before the fade, so a showFireMode() during it builds new lights instead
    // of rearranging the fading ones.
    for (const Ref<AnimationClip>& light : std::exchange(_fireModeLights, {}))
        GameEffects::fadeAway(light, FADE_FRAMES);
    for (const Ref<Pot>& pot : _board.dropSystem().pots())
        pot->removeLight();
}

// Drops the list without a fade; the next showFireMode() with a backdrop builds a new set.
void FireMode::forgetLights() {
    _fireModeLights.clear();
}

/// Each wall has one long glow with a column of flames in front of it.
void FireMode::addLights() {
    // Needs a backdrop, which showFireMode() has checked. Every wall adds its clips in one run, so
    // indices 0 to 8 are the left wall and 9 to 17 the right.
    for (const bool isLeft : {true, false}) {
        for (int i = 0; i < LIGHTS_PER_SIDE; ++i) {
            const Ref<AnimationClip> light = GameEffects::createBasicClip("lightBorder", "Vorividev");
            if (!light)
                return;
            light->loop = true;
            light->setSequence(i == 0 ? "light1" : "light2");
            const Rectangle bounds = Background::BOUNDS.value_or(Rectangle{});
            light->x = isLeft ? bounds.left() : bounds.right() + RIGHT_LIGHTS_SHIFT.x;
            // The glow (0) and the first flame (1) both start at the top; from there each flame
            // sits 160 lower, so the last one (8) is at 1120.
            light->y = bounds.top() + SetupMap::BOARD_OFFSET.y + (isLeft ? LEFT_LIGHTS_SHIFT : RIGHT_LIGHTS_SHIFT).y +
                       std::max(0, i - 1) * LIGHT_HEIGHT;
            light->scaleX = isLeft ? -1 : 1;
            light->scaleY = i == 0 ? LIGHTS_PER_SIDE : 1;
            light->touchable = false;
            // The flames in between are created hidden, and arrangeLights() shows them at level 2.
            light->visible = i == 0 || i == LIGHTS_PER_SIDE - 1;
            tweenFrom(light, frames(FADE_FRAMES)).alpha(0);
            _fireModeLights.push_back(background()->addChild(light));
        }
    }
}

/// The glow runs for the level of fire mode; the flames in the middle of a wall burn only at the higher one.
void FireMode::arrangeLights() {
    for (std::size_t i = 0; i < _fireModeLights.size(); ++i) {
        AnimationClip& light = *_fireModeLights[i];
        light.setSequence(fmt::format("light{}", _level));
        // Indices 0 and 9 are the glows: they keep "light1" at either level, and their visibility
        // isn't touched.
        if (i % LIGHTS_PER_SIDE == 0)
            light.setSequence("light1");
        else
            light.visible = _level == 2;
        // Indices 8 and 17, the lowest flames, have just been hidden at level 1 by the branch
        // above, so they are shown again here.
        if ((i + 1) % LIGHTS_PER_SIDE == 0) {
            light.setSequence("light2");
            light.visible = true;
        }
    }
}

} // namespace lumbrook
