/*
 * Wraps a Chipmunk body and owns its shapes. Circles and polygons all pass through addShape, which
 * applies material and collision group and, if the body is already in a space, adds the shape
 * there too. The Chipmunk body points back to this object through its user data.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <numbers>

namespace lumbrook {

namespace {

// With density 1, a rectangle of 50 by 40 covers 2000 square units and gets a mass of 2.
constexpr double AREA_PER_UNIT_MASS = 1000;

cpBody* newBody(PhysicsBody::Kind kind) {
    if (kind == PhysicsBody::Kind::Dynamic)
        return cpBodyNew(0, 0); // Its shapes give it its mass.
    return kind == PhysicsBody::Kind::Static ? cpBodyNewStatic() : cpBodyNewKinematic();
}

// Every category meets every other, so the group alone decides what passes through what.
cpShapeFilter filterFor(int group) {
    return cpShapeFilterNew(group, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES);
}

} // namespace

PhysicsBody::PhysicsBody(Kind kind, Point position, double rotation) : _kind(kind), _body(newBody(kind), cpBodyFree) {
    cpBodySetUserData(_body.get(), this);
    cpBodySetAngle(_body.get(), rotation);
    setPosition(position);
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::addCircle(double radius, PhysicsMaterial material) {
    addShape(cpCircleShapeNew(_body.get(), radius, cpvzero), material);
}

void PhysicsBody::addRectangle(Rectangle rectangle, PhysicsMaterial material) {
    addPolygon({{rectangle.left(), rectangle.top()},
                {rectangle.right(), rectangle.top()},
                {rectangle.right(), rectangle.bottom()},
                {rectangle.left(), rectangle.bottom()}},
               material);
}

// The first corner lies on the positive x axis. Four sides with radii 10 and 5 give (10, 0), (0,
// 5), (-10, 0) and (0, -5).
void PhysicsBody::addRegularPolygon(Point radii, int sides, PhysicsMaterial material) {
    std::vector<Point> corners;
    for (int corner = 0; corner < sides; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / sides;
        corners.push_back({radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    addPolygon(corners, material);
}

// Chipmunk builds the convex hull of the corners, so a dent in the outline would be filled.
void PhysicsBody::addPolygon(const std::vector<Point>& corners, PhysicsMaterial material) {
    std::vector<cpVect> vertices;
    for (const Point corner : corners)
        vertices.push_back({corner.x, corner.y});
    addShape(cpPolyShapeNew(_body.get(), static_cast<int>(vertices.size()), vertices.data(), cpTransformIdentity, 0),
             material);
}

// Takes ownership of the shape. Only dynamic bodies get a density, as the others have no mass to
// derive from it.
void PhysicsBody::addShape(cpShape* shape, PhysicsMaterial material) {
    _shapes.emplace_back(shape, cpShapeFree);
    cpShapeSetElasticity(shape, material.elasticity);
    cpShapeSetFriction(shape, material.friction);
    cpShapeSetFilter(shape, filterFor(_group));
    if (_kind == Kind::Dynamic)
        cpShapeSetDensity(shape, material.density / AREA_PER_UNIT_MASS);
    if (cpSpace* space = cpBodyGetSpace(_body.get()))
        cpSpaceAddShape(space, shape);
}

// Refilters the existing shapes; later ones pick the group up from _group in addShape.
void PhysicsBody::setGroup(int group) {
    _group = group;
    for (const auto& shape : _shapes)
        cpShapeSetFilter(shape.get(), filterFor(group));
}

Point PhysicsBody::position() const {
    const cpVect position = cpBodyGetPosition(_body.get());
    return {position.x, position.y};
}

void PhysicsBody::setPosition(Point position) {
    cpBodySetPosition(_body.get(), {position.x, position.y});
    // A space does not refresh static shapes as it steps, so without this collisions would still
    // happen at the old place. During construction there is no world yet and nothing to reindex.
    if (_world && _kind == Kind::Static)
        cpSpaceReindexShapesForBody(cpBodyGetSpace(_body.get()), _body.get());
}

double PhysicsBody::rotation() const {
    return cpBodyGetAngle(_body.get());
}

Point PhysicsBody::velocity() const {
    const cpVect velocity = cpBodyGetVelocity(_body.get());
    return {velocity.x, velocity.y};
}

void PhysicsBody::setVelocity(Point velocity) {
    cpBodySetVelocity(_body.get(), {velocity.x, velocity.y});
}

// Does nothing for a body in no world, so disposal can call it unconditionally.
void PhysicsBody::leaveWorld() {
    if (_world)
        _world->remove(*this);
}

void PhysicsBody::onDispose() {
    leaveWorld();
    Object::onDispose();
}

} // namespace lumbrook
