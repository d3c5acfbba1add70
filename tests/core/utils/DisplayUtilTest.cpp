#include "core/utils/DisplayUtil.h"

#include "platform/clips/AnimationClip.h"
#include "platform/clips/ClipData.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/services/DeviceInfo.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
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
    EXPECT_EQ(DisplayUtil::getMACAddress(), "");
    device.macAddress = "0a:1b:2c:3d:4e:5f";
    EXPECT_EQ(DisplayUtil::getMACAddress(), "0a:1b:2c:3d:4e:5f");
    EXPECT_EQ(DisplayUtil::getUniqueId(), "");
    device.uniqueId = "device-7";
    EXPECT_EQ(DisplayUtil::getUniqueId(), "device-7");

    EXPECT_EQ(DisplayUtil::getPlatform(false), DisplayUtil::FACEBOOK_SYSTEM);
    EXPECT_EQ(DisplayUtil::getPlatformInfo(false).model, "");
    DisplayUtil::PLATFORM_FORCED = "yes";
    EXPECT_EQ(DisplayUtil::getPlatform(), "Amazon");
    EXPECT_EQ(DisplayUtil::getPlatformInfo().model, "");
}

TEST_F(DisplayUtilTest, APlainFieldTakesItsLookFromTheArguments) {
    const Value glow = Value::object({{"glowStrength", 2}, {"glowColor", 0xFF0000}});
    const auto field = DisplayUtil::createTextField("Merge Pro Bold", 20, 0x00FF00, 120, 40, &glow, "left", true, 0.5);
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 120, 40}));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->fontSize, 20);
    EXPECT_EQ(field->color, 0x00FF00u);
    EXPECT_EQ(field->hAlign, HAlign::Left);
    EXPECT_TRUE(field->bold && field->autoScale);
    EXPECT_EQ(field->alpha, 0.5);
    EXPECT_TRUE(field->glow);
    EXPECT_FALSE(field->touchable);
    EXPECT_FALSE(DisplayUtil::createTextField("Merge Pro Bold", 20, 0, 120, 40)->glow);
}

TEST_F(DisplayUtilTest, TouchActionsReceiveTheirParams) {
    const auto target = root->add<Quad>(100, 100);
    std::vector<Value::List> received;
    const TouchActions::TouchAction note(root, [&](const Value::List& params) { received.push_back(params); });
    DisplayUtil::addTouchAction(
        target,
        {.onPress = note, .onPressParams = {-1}, .onRelease = note, .onRollOut = note, .onRollOutParams = {"out", 2}});
    tap(target);
    stage->touch(TouchPhase::Hover, {50, 50});
    stage->touch(TouchPhase::Hover, {500, 500});
    EXPECT_EQ(received, (std::vector<Value::List>{{-1}, {}, {"out", 2}}));
}

TEST_F(DisplayUtilTest, RectanglesAndPointsOfEntriesAndAResetObject) {
    const Value entry = Value::object({{"x", 1}, {"y", 2}, {"width", 30}, {"height", 40}});
    EXPECT_EQ(DisplayUtil::toRectangle(entry), (Rectangle{1, 2, 30, 40}));
    EXPECT_EQ(DisplayUtil::toPoint(entry), (Point{1, 2}));
    EXPECT_EQ(DisplayUtil::toRectangle(Value()), Rectangle());
    EXPECT_EQ(DisplayUtil::toPoint(Value()), Point());

    const auto target = root->add<Quad>(10, 10);
    target->setPosition({5, 6});
    target->pivotX = target->pivotY = 3;
    target->rotation = 1;
    target->scaleX = target->scaleY = 2;
    target->alpha = 0.5;
    DisplayUtil::reset(target);
    EXPECT_EQ(target->position(), Point());
    EXPECT_EQ(target->pivotX + target->pivotY + target->rotation, 0);
    EXPECT_EQ(target->scaleX * target->scaleY * target->alpha, 1);
}

TEST_F(DisplayUtilTest, PositionTakesOnlyTheCoordinatesItIsGiven) {
    const auto target = root->add<Quad>(10, 10);
    target->setPosition({1, 2});
    DisplayUtil::position(target, Value::object({{"x", 10}}), Point{5, 5});
    EXPECT_EQ(target->position(), (Point{15, 7}));
    DisplayUtil::position(target, Value::object({{"y", Value()}}));
    DisplayUtil::position(target, Value(), Point{100, 100});
    EXPECT_EQ(target->position(), (Point{15, 7}));
}

TEST_F(DisplayUtilTest, EffectsEndByDisposingOrHiding) {
    const auto faded = root->add<Quad>(10, 10);
    const auto kept = root->add<Quad>(10, 10);
    const auto shrunk = root->add<Quad>(20, 40);
    shrunk->setPosition({100, 100});
    DisplayUtil::fade(faded);
    DisplayUtil::fade(kept, 0.5, false);
    DisplayUtil::shrink(shrunk, 0.3, false);
    EXPECT_EQ(shrunk->position(), (Point{110, 120})) << "it shrinks about its centre, where it stands";
    runtime().step(9);
    EXPECT_TRUE(faded->alpha > 0 && faded->alpha < 1);
    runtime().step(9);
    EXPECT_TRUE(faded->isDisposed() && !faded->parent());
    EXPECT_EQ(shrunk->scaleX, 0);
    EXPECT_FALSE(shrunk->visible);
    runtime().step(12);
    EXPECT_FALSE(kept->isDisposed() || kept->visible);
    EXPECT_EQ(kept->alpha, 1);

    const auto grey = root->add<Quad>(10, 10);
    DisplayUtil::greyOut(grey, 1);
    runtime().step(30);
    EXPECT_NE(grey->colorFilter, ColorMatrixFilter().adjustSaturation(-1));
    runtime().step(30);
    EXPECT_EQ(grey->colorFilter, ColorMatrixFilter().adjustSaturation(-1));
    DisplayUtil::greyOut(kept);
    EXPECT_EQ(kept->colorFilter, ColorMatrixFilter().adjustSaturation(-1));
}

TEST_F(DisplayUtilTest, AClipPlayedOnceIsGoneBeforeItsCallback) {
    const auto clip = make<AnimationClip>(std::make_shared<ClipData>(ClipData{.fps = 60, .frameCount = 4}));
    root->addChild(clip);
    clip->gotoAndStop(3);
    bool wasGone = false;
    std::string given;
    DisplayUtil::playAndDispose(clip,
                                {root,
                                 [&](const ParamsAction::Params& params) {
                                     wasGone = clip->isDisposed() && !clip->parent();
                                     given = params.at(0).toText();
                                 }},
                                {Value("played")});
    EXPECT_EQ(clip->currentFrame(), 1);
    runtime().step(5);
    EXPECT_TRUE(wasGone);
    EXPECT_EQ(given, "played");
}

TEST_F(DisplayUtilTest, AnArrowBobsAlongWhereItPoints) {
    struct Case {
        Point size;
        double angle;
        std::optional<Point> pivot;
        Point origin;
        Point farEnd;
    };
    const double quarter = std::numbers::pi / 2;
    const Case cases[] = {
        {{10, 30}, 0, {}, {5, 30}, {50, 80}},          // upright: up the screen
        {{10, 30}, quarter, {}, {5, 30}, {70, 100}},   // upright, turned right
        {{30, 10}, 0, {}, {0, 5}, {70, 100}},          // wide: to the right
        {{30, 10}, quarter, {}, {0, 5}, {50, 120}},    // wide, turned down
        {{10, 30}, 0, Point{1, 2}, {1, 2}, {70, 100}}, // a given pivot points along x
    };
    for (const Case& each : cases) {
        const auto arrow = DisplayUtil::showArrow(Texture::fromColor(each.size.x, each.size.y), {50, 100}, each.angle,
                                                  2, 0.5, 20, each.pivot);
        EXPECT_FALSE(arrow->touchable);
        EXPECT_EQ(arrow->scaleX, 2);
        EXPECT_EQ((Point{arrow->pivotX, arrow->pivotY}), each.origin);
        runtime().step(30);
        EXPECT_NEAR(arrow->x, each.farEnd.x, 1e-9);
        EXPECT_NEAR(arrow->y, each.farEnd.y, 1e-9);
        runtime().step(30);
        EXPECT_NEAR(arrow->y, 100, 1e-9) << "and back";
        arrow->dispose();
    }
}

TEST_F(DisplayUtilTest, AJiggleHopsWobblesAndSettles) {
    const auto target = root->add<Quad>(20, 20);
    target->setPosition({100, 100});
    // Held, so that it can still be asked after it has ended.
    const Ref<Timeline> jiggle = DisplayUtil::jiggle(target, 1, 1, 0).ref();
    EXPECT_EQ(target->position(), (Point{110, 110}));
    double highest = 110;
    double leftmost = 0;
    double rightmost = 0;
    for (int step = 0; step < 120; ++step) {
        runtime().step();
        highest = std::min(highest, target->y);
        leftmost = std::min(leftmost, target->rotation);
        rightmost = std::max(rightmost, target->rotation);
    }
    EXPECT_EQ(highest, 100);
    // Swings of 15 degrees each way.
    EXPECT_NEAR(leftmost, -std::numbers::pi / 12, 0.02);
    EXPECT_NEAR(rightmost, std::numbers::pi / 12, 0.02);
    EXPECT_EQ(target->y, 110);
    EXPECT_EQ(target->rotation, 0);
    EXPECT_FALSE(jiggle->isPlaying());
}

TEST_F(DisplayUtilTest, TouchActionsReplaceEarlierListenersUnlessAskedNotTo) {
    const auto target = root->add<Quad>(100, 100);
    std::string log;
    target->on(TouchEvent::TOUCH, root.get(), [&] { log += "other "; });
    DisplayUtil::addTouchAction(target, {.onPress = {root, [&] { log += "press "; }}});
    DisplayUtil::addTouchAction(target, {.onRelease = {root, [&] { log += "release"; }}}, true, false);
    tap(target);
    EXPECT_EQ(log, "press release");

    DisplayUtil::clearTouchActions(target);
    tap(target);
    EXPECT_EQ(log, "press release") << "every listener of touches has gone, also the others'";
    EXPECT_FALSE(target->useHandCursor);
}

} // namespace
} // namespace lumbrook
