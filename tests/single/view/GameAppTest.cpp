#include "single/view/GameApp.h"
#include "core/events/ScreenEvent.h"
#include "platform/display/Stage.h"
#include "single/controller/Context.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using GameAppTest = GameTest;

// When the system has given a new graphics context for a lost one, the screens lay themselves out again and the
// root shows once the textures are back.
TEST_F(GameAppTest, RestoredTexturesLayTheScreensOutAgainAndShowTheRoot) {
    start(3);
    int resizes = 0;
    const auto listener = make<Object>();
    Context::dispatcher().on(ScreenEvent::RESIZE, listener.get(), [&] { ++resizes; });
    Context::root().visible = false;

    currentStage().dispatch(Stage::TEXTURES_RESTORED);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(Context::root().visible);
}

} // namespace
} // namespace lumbrook
