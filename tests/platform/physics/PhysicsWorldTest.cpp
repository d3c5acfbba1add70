/*
 * Steps a physics world frame by frame and compares the resulting positions and speeds with plain
 * arithmetic. Tests add balls and a floor to one shared world through the fixture's helpers, then
 * let a fixed number of steps pass. Sixty steps make one second, and y grows in the direction of
 * gravity.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

class PhysicsWorldTest : public testing::Test {
protected:
    enum Type { BALL = 1, FLOOR };

    Ref<PhysicsBody> addBall(Point position) {
        auto ball = make<PhysicsBody>(PhysicsBody::Kind::Dynamic, position);
        ball->addCircle(22, {.elasticity = 1.4, .friction = 1, .density = 1.3});
        ball->setGroup(2);
        ball->setCallbackType(BALL);
        world->add(ball);
        return ball;
    }

    Ref<PhysicsBody> addFloor(double rotation = 0) {
        auto floor = make<PhysicsBody>(PhysicsBody::Kind::Static, Point{0, 500}, rotation);
        // The rectangle starts at the body's origin, so an unrotated floor has its top at y 500.
        floor->addRectangle({-500, 0, 1000, 10});
        floor->setCallbackType(FLOOR);
        world->add(floor);
        return floor;
    }

    void step(int count) {
        while (count-- > 0)
            world->step();
    }

    Runtime frames;
    Ref<PhysicsWorld> world = make<PhysicsWorld>(Point{0, 1300});
};

TEST_F(PhysicsWorldTest, BallsOfOneGroupFallThroughEachOtherAndAForceKeepsPushing) {
    const auto free = addBall({0, 0});
    const auto pushed = addBall({5, 0});
    pushed->setForce({0, 300});
    step(60);
    EXPECT_EQ(free->position().x, 0);
    EXPECT_NEAR(free->velocity().y, 1300, 0.01);
    // The force is set once yet acts in each step. Mass is density times area over 1000, about
    // 1.977 here, so one second adds about 152 to the speed.
    EXPECT_NEAR(pushed->velocity().y, 1300 + 300 / (1.3 * std::numbers::pi * 22 * 22 / 1000), 0.01);
}

TEST_F(PhysicsWorldTest, AFrameIsOneWholeStep) {
    const auto ball = addBall({0, 0});
    // A step moves by the speed it starts with, and then speeds up.
    step(2);
    EXPECT_NEAR(ball->position().y, 1300.0 / 60 / 60, 1e-9);
}

TEST_F(PhysicsWorldTest, ABallAtTheFallingSpeedLimitBouncesOffAThinFloorAndLosesEnergy) {
    constexpr double SPEED_LIMIT = 630 * 1.7;
    addFloor();
    // A step at this speed covers 17.85, more than the floor's thickness of 10. Changing the
    // height shifts where the ball stands when it meets the floor, and five steps cover even the
    // longest gap, 77.
    for (int height = 0; height < 40; height += 3) {
        const auto ball = addBall({0, 440.0 - height});
        ball->setVelocity({0, SPEED_LIMIT});
        step(5);
        EXPECT_LT(ball->velocity().y, -SPEED_LIMIT / 2);
        EXPECT_GT(ball->velocity().y, -SPEED_LIMIT);
        ball->dispose();
    }
}

TEST_F(PhysicsWorldTest, PositiveAnglesTurnClockwise) {
    addFloor(0.1);
    const auto ball = addBall({0, 400});
    step(60);
    EXPECT_GT(ball->position().x, 20);
}

TEST_F(PhysicsWorldTest, AContactListenerGetsItsBodiesInOrderAndMayEndTheWorld) {
    const auto pot = make<Object>();
    addFloor()->setUserData(pot);
    const auto ball = addBall({0, 400});
    addBall({100, 400});
    int contacts = 0;
    world->onContact(FLOOR, BALL, {pot, [&](PhysicsBody& floor, PhysicsBody& touching) {
                                       ++contacts;
                                       EXPECT_EQ(floor.userData<Object>(), pot.get());
                                       touching.dispose();
                                       // Both balls start level, so ending the world here must
                                       // also hold back the other ball's contact.
                                       world->dispose();
                                   }});
    step(60);
    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(ball->world(), nullptr);
}

} // namespace
} // namespace lumbrook
