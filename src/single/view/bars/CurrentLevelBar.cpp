/*
 * Draws a picture with the level's number on it, after a localized label. Each START_GAME sets the
 * text from the level that the event carries, and a direct call to updateText() does the same.
 */
#include "single/view/bars/CurrentLevelBar.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"

#include <fmt/format.h>

namespace lumbrook {

void CurrentLevelBar::setUp() {
    Sprite::setUp();
    add<Image>(ViewBuilder::texture("bars/livesBar"));
    _txtLevel = ViewBuilder(this, "CurrentLevelBar").label("txtLevel");
    Context::dispatcher().on(GameEvent::START_GAME, this, [this](const GameEvent& event) { updateText(event.level); });
}

void CurrentLevelBar::updateText(int level) {
    _txtLevel->setText(fmt::format("{} {}", lang("currentLevel_label"), level));
}

} // namespace lumbrook
