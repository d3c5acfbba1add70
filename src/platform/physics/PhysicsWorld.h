#pragma once

#include "platform/physics/PhysicsBody.h"
#include "platform/runtime/Callback.h"

struct cpSpace;

namespace lumbrook {

/// A space of rigid bodies under gravity. It holds the bodies that are in it; none ever falls asleep.
class PhysicsWorld : public Object {
public:
    using ContactListener = Callback<void(PhysicsBody&, PhysicsBody&)>;

    /// Gravity is in stage units per second squared.
    explicit PhysicsWorld(Point gravity);
    ~PhysicsWorld() override;

    /// Moves the body here from any other world.
    void add(const Ref<PhysicsBody>& body);
    void remove(PhysicsBody& body);
    /// In the order they joined. A copy, so that bodies may leave while it is walked.
    std::vector<Ref<PhysicsBody>> bodies() const { return _bodies; }

    /// Calls the listener, with the bodies in this order, when two of these callback types begin to touch. It runs at
    /// the end of the step and may change the world.
    void onContact(int firstType, int secondType, ContactListener listener);
    /// Advances by one frame.
    void step();

protected:
    void onDispose() override;

private:
    struct Subscription {
        int firstType;
        int secondType;
        ContactListener listener;
    };

    void removeAll();
    void announce(PhysicsBody& one, PhysicsBody& other) const;

    std::shared_ptr<cpSpace> _space;
    std::vector<Ref<PhysicsBody>> _bodies;
    std::vector<Subscription> _subscriptions;
    std::vector<std::pair<Ref<PhysicsBody>, Ref<PhysicsBody>>> _newContacts;
};

} // namespace lumbrook
