/*
 * Puts a localized label on a picture and adds the target score to it when a game starts. Until
 * then the label stands alone. The listener captures the label, so the class needs no field for
 * it.
 */
#include "single/view/bars/level/TargetBar.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"

#include <fmt/format.h>

namespace lumbrook {

void TargetBar::setUp() {
    Sprite::setUp();
    add<Image>(ViewBuilder::texture("targetBar"));
    const auto label = ViewBuilder(this, "TargetBar").label("lblTarget", lang("targetScore_label"));
    Context::dispatcher().on(GameEvent::START_GAME, this, [label] {
        label->setText(fmt::format("{} {}", lang("targetScore_label"), Context::gameModel().targetScore()));
    });
}

} // namespace lumbrook
