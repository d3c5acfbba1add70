#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <vector>

struct cpBody;
struct cpShape;

namespace lumbrook {

class PhysicsWorld;

/// The elasticities of two touching shapes are multiplied, and so are their frictions. The defaults suit a wall.
struct PhysicsMaterial {
    double elasticity = 0.5;
    double friction = 0.1;
    double density = 1; // Mass per thousand square units.
};

/// A rigid body, in stage units, seconds and radians (clockwise on the screen). Disposing of it takes it out of its
/// world. A dynamic body needs a shape before it joins one.
class PhysicsBody : public Object {
public:
    enum class Kind { Static, Kinematic, Dynamic };

    explicit PhysicsBody(Kind kind, Point position = {}, double rotation = 0);
    ~PhysicsBody() override;

    // Shapes, in the body's own coordinates.
    void addCircle(double radius, PhysicsMaterial material = {});
    void addRectangle(Rectangle rectangle, PhysicsMaterial material = {});
    /// A polygon with its corners on the ellipse of the given radii.
    void addRegularPolygon(Point radii, int sides, PhysicsMaterial material = {});

    /// Bodies that share a group other than 0 pass through each other.
    void setGroup(int group);
    /// What the world's contact listeners know the body by; 0 for nothing.
    int callbackType() const { return _callbackType; }
    void setCallbackType(int type) { _callbackType = type; }
    /// The object that the body stands for, if it is a T and not disposed. The body does not keep it alive.
    template <class T>
    T* userData() const {
        return dynamic_cast<T*>(_userData.get());
    }
    void setUserData(Ptr<Object> object) { _userData = Owner(object); }

    Kind kind() const { return _kind; }
    Point position() const;
    void setPosition(Point position);
    double rotation() const;
    Point velocity() const;
    void setVelocity(Point velocity);
    /// Pushes in every step until it is set again.
    void setForce(Point force) { _force = force; }

    /// Null while the body is in no world.
    PhysicsWorld* world() const { return _world; }
    void leaveWorld();

protected:
    void onDispose() override;

private:
    friend class PhysicsWorld;

    void addPolygon(const std::vector<Point>& corners, PhysicsMaterial material);
    void addShape(cpShape* shape, PhysicsMaterial material);

    Kind _kind;
    std::shared_ptr<cpBody> _body;
    std::vector<std::shared_ptr<cpShape>> _shapes;
    PhysicsWorld* _world = nullptr;
    Owner _userData;
    Point _force;
    int _group = 0;
    int _callbackType = 0;
};

} // namespace lumbrook
