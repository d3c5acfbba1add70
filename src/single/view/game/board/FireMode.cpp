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

Background* background() {
    const GameScreen* screen = GameEffects::gameScreen();
    return screen ? screen->background().get() : nullptr;
}

} // namespace

void FireMode::showFireMode(int level) {
    SoundsMap::startMusic(SoundsMap::FIRE_MUSIC);
    Context::soundsManager().stopSound(SoundsMap::GAME_MUSIC);
    if (_board.levelVO().number >= FIRST_TUTORIAL_LEVEL && !_board.gameIsEnding && !ShootSystem::instance()->locked)
        LevelTutorials::trigger("fireMode");
    if (level > _level)
        GameEffects::playSound(fmt::format("combo{}", level));
    _level = level;

    for (const Ref<Pot>& pot : _board.dropSystem().pots())
        pot->addLight();
    if (!background())
        return;
    background()->darkenBackground(level);
    if (_fireModeLights.empty())
        addLights();
    arrangeLights();
}

void FireMode::hideFireMode() {
    if (std::exchange(_level, 0) == 0)
        return;
    SoundsManager& sounds = Context::soundsManager();
    if (!sounds.isPlaying(SoundsMap::MENU_MUSIC))
        SoundsMap::startMusic(SoundsMap::GAME_MUSIC);
    sounds.stopSound(SoundsMap::FIRE_MUSIC);

    if (background())
        background()->removeFilters();
    for (const Ref<AnimationClip>& light : std::exchange(_fireModeLights, {}))
        GameEffects::fadeAway(light, FADE_FRAMES);
    for (const Ref<Pot>& pot : _board.dropSystem().pots())
        pot->removeLight();
}

/// Each wall has one long glow with a column of flames in front of it.
void FireMode::addLights() {
    for (const bool isLeft : {true, false}) {
        for (int i = 0; i < LIGHTS_PER_SIDE; ++i) {
            const Ref<AnimationClip> light = GameEffects::createBasicClip("lightBorder", "Vorividev");
            if (!light)
                return;
            light->loop = true;
            light->setSequence(i == 0 ? "light1" : "light2");
            const Rectangle& bounds = Background::BOUNDS;
            light->x = isLeft ? bounds.left() : bounds.right() + RIGHT_LIGHTS_SHIFT.x;
            light->y = bounds.top() + SetupMap::BOARD_OFFSET.y + (isLeft ? LEFT_LIGHTS_SHIFT : RIGHT_LIGHTS_SHIFT).y +
                       std::max(0, i - 1) * LIGHT_HEIGHT;
            light->scaleX = isLeft ? -1 : 1;
            light->scaleY = i == 0 ? LIGHTS_PER_SIDE : 1;
            light->touchable = false;
            tweenFrom(light, frames(FADE_FRAMES)).alpha(0);
            _fireModeLights.push_back(background()->addChild(light));
        }
    }
}

void FireMode::arrangeLights() {
    for (std::size_t i = 0; i < _fireModeLights.size(); ++i) {
        const std::size_t placeOnWall = i % LIGHTS_PER_SIDE;
        _fireModeLights[i]->visible = _level > 1 || placeOnWall == 0 || placeOnWall == LIGHTS_PER_SIDE - 1;
    }
}

} // namespace lumbrook
