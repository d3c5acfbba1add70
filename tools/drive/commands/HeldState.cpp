#include "core/managers/AssetsManager.h"
#include "drive/Registry.h"
#include "platform/display/render/Surface.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Scheduler.h"
#include "single/controller/Context.h"

namespace lumbrook::drive {

namespace {

// What the game holds between screens, to show that leaving a level leaves nothing of it behind. Pictures are the
// surfaces of files and of pixels made in the game; glyph pages grow with the letters shown; drawn ones are drawn into.
// Subscriptions are those of the game's dispatcher, which lives as long as the game.
const StateKey HELD("held", [](Driver&) {
    return Value::object({{"assets", listOf(Context::assetsManager().heldAssets())},
                          {"pictures", Surface::liveCount<Surface::Encoded>() + Surface::liveCount<Bitmap>()},
                          {"glyphPages", Surface::liveCount<Surface::Glyphs>()},
                          {"drawn", Surface::liveCount<DrawList>()},
                          {"subscriptions", Context::dispatcher().subscriptionCount()},
                          {"animations", runtime().scheduler().playing().size()}});
});

} // namespace

} // namespace lumbrook::drive
