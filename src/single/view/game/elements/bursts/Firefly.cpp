#include "single/view/game/elements/bursts/Firefly.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/board/Flights.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

void Firefly::setUp() {
    Element::setUp();
    wearClip("firefly", Wear::InsteadOfPicture);
    playLooping("idle");
}

int Firefly::activate(CellVO* landed) {
    if (isProtected() || isDisposed())
        return 0;
    const int shotColor = ShootSystem::instance()->attachedBubbleColor;
    const int color = isPlayColor(shotColor) ? shotColor : randomColor();
    GameEffects::playSound("firefly");
    if (const Ref<Bubble> shot = landed ? landed->bubble : nullptr; shot && isMatchColor(shot->color()))
        shot->popSilently();
    const int longest = sendFireflies(color);
    Element::pop();
    return longest > 0 ? longest + 1 : 0;
}

int Firefly::sendFireflies(int color) const {
    int longest = 0;
    for (const Ref<Bubble>& target : utils().flights().getFireflyCandidates(color)) {
        target->setColor(color); // Tells a half bubble which of its colours goes.
        longest = std::max(longest, utils().flights().flyFireflyAround(*this, target));
    }
    return longest;
}

} // namespace lumbrook
