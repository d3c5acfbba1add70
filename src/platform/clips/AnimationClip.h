#pragma once

#include "platform/display/Sprite.h"

#include <string_view>
#include <vector>

namespace lumbrook {

struct ClipData;
struct ClipSequence;

/// Plays one animation of a bundle. Frames count from 1; a new clip stands still on the first.
///
/// A run covers the chosen sequence, or else the whole timeline, and one that does not loop stops on its last frame
/// and dispatches Event::COMPLETE. Clips run whether or not they are on the stage, and move smoothly between frames.
/// The bounds are those of the parts that the current frame shows.
class AnimationClip : public Sprite {
public:
    explicit AnimationClip(std::shared_ptr<const ClipData> data);

    bool loop = false;
    bool reverse = false;

    double fps() const { return _fps; }
    void setFps(double fps);
    int currentFrame() const;
    int totalFrames() const;
    bool isPlaying() const { return _playing; }

    /// Goes on from the current frame; after a completed run, starts that run again.
    void play();
    void stop();
    /// These leave the chosen sequence. A frame outside the timeline counts as its nearest end.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// Goes to a frame of the timeline and plays on in the chosen sequence, whose nearest end stands for a frame
    /// outside it.
    void seekAndPlay(int frame);

    bool hasSequence(std::string_view sequence) const;
    /// Chooses a sequence and goes to its start (its end when reversed), playing or stopped. An unknown one is
    /// recorded as missing and stands for the whole timeline, so that whoever waits for the end still gets it.
    void setSequence(std::string_view sequence, bool playing = true);
    /// Empty while the whole timeline is chosen.
    std::string_view currentSequence() const;

    Rectangle localBounds() const override;

protected:
    void setUp() override;
    void onDispose() override;

private:
    const ClipSequence* findSequence(std::string_view sequence) const;
    int firstFrame() const;
    int lastFrame() const;
    int followingFrame() const;
    void jumpTo(int frame);
    void advance();
    void showPose();

    std::shared_ptr<const ClipData> _data;
    std::vector<Ref<DisplayObject>> _parts;
    const ClipSequence* _sequence = nullptr;
    double _fps;
    int _frame = 1;
    double _progress = 0; // Towards the following frame, 0 to 1.
    bool _playing = false;
    bool _completed = false;
};

} // namespace lumbrook
