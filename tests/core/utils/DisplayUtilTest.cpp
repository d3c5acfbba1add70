#include "core/utils/DisplayUtil.h"

#include "platform/display/Quad.h"
#include "platform/services/DeviceInfo.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using DisplayUtilTest = ViewTest;

TEST_F(DisplayUtilTest, TellsThePlatformFromTheDevice) {
    DeviceInfo& device = *services().device;
    for (const char* platform : {"Android", "iOS", "Amazon", "OtherOS"}) {
        device = DeviceInfo::imitating(platform);
        EXPECT_EQ(DisplayUtil::getPlatform(), platform);
    }
    device = {.systemText = "iPhone OS 14.2 iPhone10,3", .screenDpi = 100};
    EXPECT_EQ(DisplayUtil::getPlatformInfo().os, "iOS 14.2");
    EXPECT_EQ(DisplayUtil::getPlatformInfo().model, "iPhone10,3");
    EXPECT_EQ(DisplayUtil::getMobileDeviceType(360, 479), "phone");
    EXPECT_EQ(DisplayUtil::getMobileDeviceType(360, 480), "tablet");
}

TEST_F(DisplayUtilTest, TouchActionsReplaceEarlierListenersUnlessAskedNotTo) {
    const auto target = root->add<Quad>(100, 100);
    std::string log;
    target->on(TouchEvent::TOUCH, root.get(), [&] { log += "other "; });
    DisplayUtil::addTouchAction(target, {.onPress = {root, [&] { log += "press "; }}});
    DisplayUtil::addTouchAction(target, {.onRelease = {root, [&] { log += "release"; }}}, true, false);
    tap(target);
    EXPECT_EQ(log, "press release");
}

} // namespace
} // namespace lumbrook
