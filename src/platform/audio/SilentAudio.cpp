/*
 * Stands in for the sound device by timing playbacks on the runtime's clock, so code that waits
 * for a sound to end still sees it end. A playback gets its end time when it starts, and isPlaying
 * compares the clock with it; no sound data is kept.
 */
#include "platform/audio/Audio.h"
#include "platform/runtime/Runtime.h"

#include <limits>

namespace lumbrook {

namespace {

constexpr std::int64_t LOOP_MILLIS = 500;

class SilentChannel : public SoundChannel {
public:
    // `endMillis` is a time on the runtime's clock, not a length.
    SilentChannel(double volume, double offsetMillis, std::int64_t endMillis)
        : _volume(volume), _offsetMillis(offsetMillis), _startMillis(runtime().clock().millis()),
          _endMillis(endMillis) {}

    bool isPlaying() const override { return runtime().clock().millis() < _endMillis; }
    void stop() override { _endMillis = 0; }
    double volume() const override { return _volume; }
    void setVolume(double volume) override { _volume = volume; }
    /// Each loop runs on from the offset for half a second.
    double position() const override {
        // With an offset of 200, 1300 ms after the start gives 200 + 300 = 500.
        return _offsetMillis + static_cast<double>((runtime().clock().millis() - _startMillis) % LOOP_MILLIS);
    }

private:
    double _volume;
    double _offsetMillis;
    std::int64_t _startMillis;
    std::int64_t _endMillis;
};

class SilentSound : public Sound {
public:
    Ref<SoundChannel> play(double volume, double offsetMillis, int loops) override {
        // Three loops end 1500 ms from now, whatever the offset. The largest value stands for an
        // end that the clock does not reach.
        const std::int64_t endMillis = loops == ENDLESS ? std::numeric_limits<std::int64_t>::max()
                                                        : runtime().clock().millis() + loops * LOOP_MILLIS;
        return std::make_shared<SilentChannel>(volume, offsetMillis, endMillis);
    }
};

class SilentAudio : public Audio {
public:
    Ref<Sound> loadEffect(Bytes) override { return _sound; }
    Ref<Sound> loadStream(Bytes) override { return _sound; }
    void setMasterVolume(double) override {}

private:
    // One object serves as both effect and stream, since it holds no state of its own.
    Ref<Sound> _sound = std::make_shared<SilentSound>();
};

} // namespace

Ref<Audio> openSilentAudio() {
    return std::make_shared<SilentAudio>();
}

} // namespace lumbrook
