/*
 * Shows the frames counted between two ticks of a one-second timer, with the number of live
 * objects, at the top centre of the stage.
 */
#include "single/view/components/StatsOverlay.h"

#include "core/utils/AlignUtil.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr Point SIZE{280, 40};
constexpr int UPDATE_MILLIS = 1000;

} // namespace

void StatsOverlay::setUp() {
    touchable = false;
    add<Quad>(SIZE.x, SIZE.y, 0)->alpha = 0.6;
    _text = add<TextField>(SIZE.x, SIZE.y, "", SIZE.y / 2, 0xFFFFFF);
    AlignUtil::centerTop(AlignUtil::stageRect(), this);
    _lastFrame = runtime().clock().frame();
    _timer.start(UPDATE_MILLIS, {this, &StatsOverlay::update});
}

void StatsOverlay::update() {
    const std::int64_t frame = runtime().clock().frame();
    // If the last tick came at frame 600 and this one at 660, it shows 60 fps and keeps 660 for
    // the next.
    _text->setText(fmt::format("{} fps, {} objects", frame - std::exchange(_lastFrame, frame), liveCount()));
}

} // namespace lumbrook
