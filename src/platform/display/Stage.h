#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

#include <map>

namespace lumbrook {

class Texture;

/// The root of the display tree and the application's link to the device's screen: touches enter here, and key and
/// life-cycle events are sent on it.
///
/// One exists at a time, reached through currentStage(). Whoever runs the game (the window, the driver, a test) makes
/// it after the Runtime and disposes of it before.
class Stage : public Sprite {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    /// The last event of a run.
    static constexpr EventType<Event> EXITING{"exiting"};
    /// A lost graphics context has been replaced and every texture can be drawn again: each comes back from what its
    /// surface keeps as it is first drawn.
    static constexpr EventType<Event> TEXTURES_RESTORED{"texturesRestored"};
    /// The device's screen has changed its size, as when the device turns.
    static constexpr EventType<Event> RESIZE{"resize"};

    /// The device's screen in pixels, which is also the stage's size until setStageSize().
    explicit Stage(Point deviceSize = {720, 1280});
    ~Stage() override;

    Color color = 0;
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* FULL_SCREEN = "fullScreen";
    /// NORMAL, or FULL_SCREEN over the whole display; whoever shows the stage follows it.
    std::string displayState = NORMAL;
    /// A picture that covers the screen above everything else, centred and with its top at the top.
    Ref<Texture> splash;

    Point deviceSize() const { return _deviceSize; }
    /// Sends RESIZE when the size changes.
    void setDeviceSize(Point deviceSize);
    double stageWidth() const { return _size.x; }
    double stageHeight() const { return _size.y; }
    /// The size in stage units that is stretched over the screen.
    void setStageSize(double width, double height) { _size = {width, height}; }

    /// An inactive stage takes no touches and is not drawn. A change sends ACTIVATE or DEACTIVATE.
    bool isActive() const { return _active; }
    void setActive(bool active);
    /// Asks whoever runs the game to end it after this frame.
    void requestExit() { _exitRequested = true; }
    bool isExitRequested() const { return _exitRequested; }

    /// Routes one change of a finger, at once. The position is in stage units.
    void touch(TouchPhase phase, Point position, int finger = 0);
    /// Hands a finger that is down over to another object. The one it pressed is told as if a pointer had left it.
    void captureTouch(int finger, Ptr<DisplayObject> newTarget);
    /// The hovering pointer has left the screen.
    void endHover();
    /// True while the mouse is over an object that asks for the hand cursor.
    bool wantsHandCursor() const;
    /// True while the mouse hovers over or presses the object or one of its children.
    bool isUnderPointer(const DisplayObject& object) const;
    /// False asks for the system's pointer to be hidden, while the game draws its own.
    bool isPointerVisible = true;

    /// The stage itself takes the touches that nothing else does.
    DisplayObject* hitTest(Point localPoint) override;
    void draw(Painter& painter) const override;

protected:
    void onDispose() override;

private:
    struct Finger {
        Point position;
        bool isDown = false;
        std::vector<Weak<DisplayObject>> route; // What it touches, then that object's ancestors.
    };

    void retarget(int id, DisplayObject* target);
    DisplayObject* firstOnStage(const Finger& finger) const;

    Point _deviceSize;
    Point _size;
    bool _active = true;
    bool _exitRequested = false;
    std::map<int, Finger> _fingers;
};

/// Throws when there is none.
Stage& currentStage();
bool hasStage();

} // namespace lumbrook
