#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class AnimationClip;
class Image;
class PhysicsBody;
class PhysicsWorld;
class TextField;

/// One of the five pots under the board, numbered from the left. It pays for each bubble that falls in, unless its
/// lid is on. Its pictures stand in the game screen's backdrop, its glow over the whole screen.
class Pot : public Object {
public:
    static constexpr int COUNT = 5;
    // What the physics world knows its bodies by.
    static constexpr int CB_TYPE_BUBBLE = 1;
    static constexpr int CB_TYPE_POT_EDGE = 2;
    static constexpr int CB_TYPE_POT_COVER = 3;

    /// `floor` is the bottom of the play area on the stage.
    Pot(int id, Ref<PhysicsWorld> world, double floor);

    /// 1 to 5, from left to right.
    int id() const { return _id; }
    /// The catch's clip; null when it could not be made.
    const Ref<AnimationClip>& animation() const { return _animation; }
    int score() const { return _score; }
    void setScore(int score);
    /// Whether a bubble at a point of the stage has gone in, were the pot open.
    bool holds(Point point) const;
    /// Whether a point of the stage lies under the lid's picture.
    bool isUnderCover(Point point) const;
    /// Until the lid's picture starts to fade out a pot takes no bubble.
    bool hasCoverImage() const { return _coverImage != nullptr; }
    const Ref<Image>& coverImage() const { return _coverImage; }
    double centerX() const { return _bounds.center().x; }
    /// Shows a catch.
    void dropToPot();

    bool isCovered() const { return _isCovered; }
    /// The middle pot has no lid.
    void addCover();
    void removeCover();
    void potBonuce();
    void coverBonuce();
    void addLight();
    void removeLight();
    /// The glow of fire mode; null while there is none.
    const Ref<AnimationClip>& light() const { return _lightAnim; }
    /// Makes the catch's clip, hidden until a bubble goes in.
    void addAnimation();

    /// The bodies of the posts that this pot stands up.
    std::vector<Ref<PhysicsBody>> physicBodies;

protected:
    void setUp() override;
    void onDispose() override;

private:
    void addPost(int number);
    void createCover();
    void addPictures();
    void onDropAnimComplete();

    int _id;
    Ref<PhysicsWorld> _world;
    double _floor;
    int _score = 0;
    Rectangle _bounds;
    Ref<PhysicsBody> _cover;
    Ref<Image> _coverImage;
    bool _isCovered = false;
    Point _coverOrigin;
    Ref<AnimationClip> _animation;
    Ref<AnimationClip> _lightAnim; // The glow of fire mode.
    Ref<TextField> _label;
};

} // namespace lumbrook
