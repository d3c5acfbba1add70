#include "core/ui/CustomCursor.h"

#include "platform/display/Stage.h"

namespace lumbrook {

namespace {

/// Follows the pointer over one target. The target's subscription is what keeps it alive.
class Follower : public Object {
public:
    Follower(Sprite* target, Ref<DisplayObject> cursor, Point offset, bool hidePointer)
        : _target(target), _cursor(std::move(cursor)), _offset(offset), _hidePointer(hidePointer) {}

    Sprite* target() const { return static_cast<Sprite*>(_target.get()); }

protected:
    void setUp() override {
        Object::setUp();
        _cursor->touchable = false;
        target()->on(TouchEvent::TOUCH, this, [self = ref(this)](const TouchEvent& event) { self->follow(event); });
        // A target that leaves the stage hears no more touches, so a cursor shown in the cursors' layer would
        // otherwise stay on the screen, and the pointer hidden, until the cursor is removed.
        target()->on(Event::REMOVED_FROM_STAGE, this, &Follower::hide);
    }

    void onDispose() override {
        hide();
        if (target())
            target()->off(this);
        Object::onDispose();
    }

private:
    void follow(const TouchEvent& event) {
        const Touch* touch = event.touchOn(target(), TouchPhase::Hover);
        if (!touch) {
            hide();
            return;
        }
        const auto layer = CustomCursor::CURSORS_LAYER.lock();
        Sprite* parent = layer ? layer.get() : target();
        if (_cursor->parent() != parent)
            parent->addChild(_cursor);
        // In the cursors' layer it stands at the touch's stage position; inside its target, where it is there.
        _cursor->setPosition((layer ? touch->position : touch->locationIn(parent)) + _offset);
        showPointer(false);
    }

    void hide() {
        _cursor->removeFromParent();
        showPointer(true);
    }

    void showPointer(bool isVisible) const {
        if (_hidePointer && hasStage())
            currentStage().isPointerVisible = isVisible;
    }

    Owner _target;
    Ref<DisplayObject> _cursor;
    Point _offset;
    bool _hidePointer;
};

std::vector<Weak<Follower>> followers;

} // namespace

void CustomCursor::setCustomCursor(Ptr<Sprite> target, Ref<DisplayObject> cursor, Point offset, bool hidePointer) {
    removeCustomCursor(target);
    if (target && !target->isDisposed() && cursor)
        followers.push_back(make<Follower>(target, std::move(cursor), offset, hidePointer));
}

void CustomCursor::removeCustomCursor(Ptr<Sprite> target) {
    std::erase_if(followers, [&](const Weak<Follower>& entry) {
        const auto follower = entry.lock();
        if (follower && (!follower->target() || follower->target() == target))
            follower->dispose();
        return !follower || follower->isDisposed();
    });
}

} // namespace lumbrook
