#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace lumbrook {

/// Patrols the middle of the play area until a shot comes near it, which is then lost together with the fly.
class Fly : public Sprite {
public:
    /// The ends of its way, on the stage.
    static constexpr int LEFT = 290;
    static constexpr int RIGHT = 510;

    /// At a point of its container, which it joins and patrols at once between the two ends of `movementBounds` (x the
    /// left, y the right).
    explicit Fly(Ptr<Sprite> container, int x = 0, int y = 0, Point movementBounds = {LEFT, RIGHT});

    /// Sets off from where it stands.
    void move();
    /// Where it stands in its container.
    Point posLocal() const { return position(); }
    /// Where its picture stands on the stage; the stage's origin while it has none.
    Point pos() const;

protected:
    void setUp() override;

    void onDispose() override;

private:
    Weak<Sprite> _container;
    Point _movementBounds;
    Ref<Image> _image;

    void repeatMove();
};

} // namespace lumbrook
