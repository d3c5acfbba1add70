#include "single/view/game/elements/cannonBubbles/Rocket.h"

#include "core/managers/AssetsManager.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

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
