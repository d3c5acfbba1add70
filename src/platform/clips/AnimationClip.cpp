/*
 * Shows a clip as a tree of images and groups, and poses them afresh as time passes. While
 * playing, advance runs on ENTER_FRAME and turns the frame rate into whole frames and a fraction,
 * from which showPose blends each part between the current frame and the following one. The chosen
 * sequence, `reverse` and `loop` act through firstFrame, lastFrame and followingFrame, which are
 * worked out on demand, so a change to the flags takes effect in mid-run.
 */
#include "platform/clips/AnimationClip.h"

#include "platform/clips/ClipData.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"

namespace lumbrook {

namespace {

// Bounds the number of frames that advance steps through in one call.
constexpr double FASTEST_FPS = 1000;
/// Lets sums such as 3 x 1/3 reach a whole frame.
constexpr double ROUNDING = 1e-9;

Rectangle boundsOfShown(const Sprite& group) {
    std::optional<Rectangle> all;
    for (const Ref<DisplayObject>& child : group.children())
        if (const Rectangle one = child->visible ? child->bounds() : Rectangle(); !one.isEmpty())
            all = all ? all->united(one) : one;
    return all.value_or(Rectangle());
}

// Leaves hidden children out of the bounds, as the clip itself does.
class PartGroup : public Sprite {
public:
    Rectangle localBounds() const override { return boundsOfShown(*this); }
};

void place(DisplayObject& part, const ClipPose& from, const ClipPose& to, double progress) {
    // Visibility follows the current frame alone: a part hidden there appears when the next frame
    // is reached, not on the way to it.
    part.visible = from.alpha > 0;
    part.alpha = from.alpha + (to.alpha - from.alpha) * progress;
    // A part that is about to be hidden may be anywhere by then.
    const double moved = to.alpha > 0 ? progress : 0;
    part.x = from.x + (to.x - from.x) * moved;
    part.y = from.y + (to.y - from.y) * moved;
    part.scaleX = from.scaleX + (to.scaleX - from.scaleX) * moved;
    part.scaleY = from.scaleY + (to.scaleY - from.scaleY) * moved;
    // The remainder takes the short way round: from 3.0 to -3.0 radians the difference of -6
    // becomes about 0.28, a small step forward instead of nearly a full turn back.
    part.rotation = from.rotation + std::remainder(to.rotation - from.rotation, 2 * std::numbers::pi) * moved;
}

} // namespace

AnimationClip::AnimationClip(std::shared_ptr<const ClipData> data) : _data(std::move(data)), _fps(_data->fps) {}

void AnimationClip::setUp() {
    Sprite::setUp();
    touchGroup = true;
    setFps(_data->fps);
    for (const ClipPart& part : _data->parts) {
        // Parents come before their children in the data, so the holder already exists. The cast
        // holds because readClip accepts only parts without a texture as parents, and those become
        // PartGroups.
        Sprite& holder = part.parent == ClipPart::NO_PARENT ? *this : static_cast<Sprite&>(*_parts[part.parent]);
        const Ref<DisplayObject> shown =
            part.texture ? Ref<DisplayObject>(make<Image>(part.texture)) : make<PartGroup>();
        shown->pivotX = part.pivot.x;
        shown->pivotY = part.pivot.y;
        _parts.push_back(holder.addChild(shown));
    }
    showPose();
}

void AnimationClip::onDispose() {
    // advance checks this flag, so a call that still arrives does nothing.
    _playing = false;
    _parts.clear();
    Sprite::onDispose();
}

Rectangle AnimationClip::localBounds() const {
    return boundsOfShown(*this);
}

void AnimationClip::setFps(double fps) {
    if (fps > 0)
        _fps = std::min(fps, FASTEST_FPS);
}

int AnimationClip::currentFrame() const {
    return _frame;
}

int AnimationClip::totalFrames() const {
    return _data->frameCount;
}

void AnimationClip::play() {
    if (isDisposed())
        return;
    // The frame is compared as well because `reverse` may have changed since: a run completed
    // forwards on frame 10 then plays back from 10 instead of jumping.
    if (_completed && _frame == lastFrame())
        jumpTo(firstFrame());
    _completed = false;
    if (!std::exchange(_playing, true))
        runtime().on(Event::ENTER_FRAME, this, &AnimationClip::advance);
}

void AnimationClip::stop() {
    if (std::exchange(_playing, false))
        runtime().off(Event::ENTER_FRAME, this, &AnimationClip::advance);
}

void AnimationClip::gotoAndPlay(int frame) {
    _sequence = nullptr;
    jumpTo(frame);
    play();
}

void AnimationClip::gotoAndStop(int frame) {
    _sequence = nullptr;
    jumpTo(frame);
    stop();
}

void AnimationClip::seekAndPlay(int frame) {
    jumpTo(_sequence ? std::clamp(frame, _sequence->first, _sequence->last) : frame);
    play();
}

bool AnimationClip::hasSequence(std::string_view sequence) const {
    return findSequence(sequence) != nullptr;
}

void AnimationClip::setSequence(std::string_view sequence, bool playing) {
    // Points into _data, which this clip keeps alive and which is const, so the pointer stays
    // valid.
    _sequence = findSequence(sequence);
    if (!_sequence && !sequence.empty())
        runtime().noteMissing(Content::Clip, fmt::format("{}:{}", _data->name, sequence));
    jumpTo(firstFrame());
    playing ? play() : stop();
}

std::string_view AnimationClip::currentSequence() const {
    return _sequence ? _sequence->name : std::string_view();
}

const ClipSequence* AnimationClip::findSequence(std::string_view sequence) const {
    const auto found = std::ranges::find(_data->sequences, sequence, &ClipSequence::name);
    return found == _data->sequences.end() ? nullptr : &*found;
}

int AnimationClip::firstFrame() const {
    // For a sequence of frames 5 to 8 played in reverse, the first frame is 8 and the last is 5.
    return _sequence ? (reverse ? _sequence->last : _sequence->first) : (reverse ? totalFrames() : 1);
}

int AnimationClip::lastFrame() const {
    return _sequence ? (reverse ? _sequence->first : _sequence->last) : (reverse ? 1 : totalFrames());
}

int AnimationClip::followingFrame() const {
    // A looping clip blends from its last frame into its first; otherwise the last frame is its
    // own successor and the pose holds still.
    if (_frame == lastFrame())
        return loop ? firstFrame() : _frame;
    return reverse ? _frame - 1 : _frame + 1;
}

void AnimationClip::jumpTo(int frame) {
    _frame = std::clamp(frame, 1, totalFrames());
    _progress = 0;
    _completed = false;
    showPose();
}

void AnimationClip::advance() {
    if (!_playing)
        return;
    // A step of 2.5 frames from progress 0 moves two frames on and leaves 0.5 for the blend. The
    // last frame also lasts its full time before the run completes.
    for (_progress += _fps / FRAMES_PER_SECOND; _progress >= 1 - ROUNDING; _progress -= 1) {
        if (_frame == lastFrame() && !loop) {
            jumpTo(_frame);
            stop();
            // Set after jumpTo, which clears it, and before the dispatch, so that a listener
            // calling play starts the run again.
            _completed = true;
            dispatch(Event::COMPLETE);
            return;
        }
        _frame = followingFrame();
    }
    showPose();
}

void AnimationClip::showPose() {
    const int following = followingFrame();
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        const std::vector<ClipPose>& poses = _data->parts[index].poses;
        // Frames count from 1, the poses from 0.
        place(*_parts[index], poses[_frame - 1], poses[following - 1], _progress);
    }
}

} // namespace lumbrook
