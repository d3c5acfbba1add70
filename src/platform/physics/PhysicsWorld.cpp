/*
 * Steps a Chipmunk space by a fixed amount and reports the pairs of bodies that begin to touch.
 * Chipmunk's callback runs inside cpSpaceStep, while the space is locked, so it only queues the
 * pair; step() announces the queue afterwards, when listeners can add and remove bodies. A body's
 * _world, its entry in _bodies and its place in the space change together, in add() and remove().
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/runtime/Clock.h"

#include <chipmunk/chipmunk.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace lumbrook {

namespace {

/// One fixed step a frame, whatever the time the frame took.
constexpr double STEP_SECONDS = 1.0 / FRAMES_PER_SECOND;

Ref<PhysicsBody> holderOf(const cpBody* body) {
    return ref(static_cast<PhysicsBody*>(cpBodyGetUserData(body)));
}

/// A debug build of Chipmunk greets on standard output, where the driver writes its answers.
cpSpace* createSpaceQuietly() {
    // Text already buffered goes out first, or it would be lost in /dev/null; the second flush
    // drains the greeting there before the real output returns.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(nowhere);
    close(output);
    return space;
}

} // namespace

PhysicsWorld::PhysicsWorld(Point gravity) : _space(createSpaceQuietly(), cpSpaceFree) {
    cpSpaceSetGravity(_space.get(), {gravity.x, gravity.y});
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space.get());
    handler->userData = this;
    handler->beginFunc = [](cpArbiter* contact, cpSpace*, void* world) -> cpBool {
        CP_ARBITER_GET_BODIES(contact, one, other);
        static_cast<PhysicsWorld*>(world)->_newContacts.emplace_back(holderOf(one), holderOf(other));
        return cpTrue;
    };
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies may outlive the world, so each leaves the space and has its _world cleared before
    // cpSpaceFree runs.
    removeAll();
}

void PhysicsWorld::add(const Ref<PhysicsBody>& body) {
    if (body->_world == this)
        return;
    if (body->kind() == PhysicsBody::Kind::Dynamic && body->_shapes.empty())
        throw std::logic_error("A dynamic body needs a shape before it joins a world");
    body->leaveWorld();
    body->_world = this;
    _bodies.push_back(body);
    cpSpaceAddBody(_space.get(), body->_body.get());
    for (const auto& shape : body->_shapes)
        cpSpaceAddShape(_space.get(), shape.get());
}

void PhysicsWorld::remove(PhysicsBody& body) {
    if (body._world != this)
        return;
    for (const auto& shape : body._shapes)
        cpSpaceRemoveShape(_space.get(), shape.get());
    cpSpaceRemoveBody(_space.get(), body._body.get());
    body._world = nullptr;
    std::erase(_bodies, ref(&body));
}

void PhysicsWorld::onContact(int firstType, int secondType, ContactListener listener) {
    _subscriptions.push_back({firstType, secondType, std::move(listener)});
}

void PhysicsWorld::step() {
    // Chipmunk resets a body's force after each step, so it is set anew every time.
    for (const auto& body : _bodies)
        cpBodySetForce(body->_body.get(), {body->_force.x, body->_force.y});
    cpSpaceStep(_space.get(), STEP_SECONDS);
    for (const auto& [one, other] : std::exchange(_newContacts, {}))
        announce(*one, *other);
}

void PhysicsWorld::announce(PhysicsBody& one, PhysicsBody& other) const {
    // The copy lets a listener call onContact() or dispose of the world. Membership is checked
    // before each listener, as the previous one may have removed a body. A subscription for types
    // 1 and 2 that meets a pair typed 2 and 1 gets it swapped.
    for (const auto& [firstType, secondType, listener] : std::vector(_subscriptions)) {
        if (one._world != this || other._world != this)
            return;
        if (one.callbackType() == firstType && other.callbackType() == secondType)
            listener(one, other);
        else if (other.callbackType() == firstType && one.callbackType() == secondType)
            listener(other, one);
    }
}

void PhysicsWorld::removeAll() {
    while (!_bodies.empty())
        remove(*_bodies.back());
}

void PhysicsWorld::onDispose() {
    removeAll();
    _subscriptions.clear();
    Object::onDispose();
}

} // namespace lumbrook
