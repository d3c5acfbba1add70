#include "single/view/game/elements/cannonBubbles/Rocket.h"

#include "core/managers/AssetsManager.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr Point CLIP_PIVOT{20, 20}; // The point of its clip that stands on the shot, and that it turns about.

} // namespace

void Rocket::setUp() {
    SpecialShot::setUp();
    if (_clip) {
        _clip->pivotX = CLIP_PIVOT.x;
        _clip->pivotY = CLIP_PIVOT.y;
    }
}

void Rocket::launch() {
    SpecialShot::launch();
    if (_clip)
        _clip->setSequence("launch");
}

int Rocket::activate(CellVO*) {
    GameEffects::playSound("rocketExplode");
    AssetsManager::playAnimationClipSequence(_clip, "explode", {this, &Object::dispose});
    return 0;
}

} // namespace lumbrook
