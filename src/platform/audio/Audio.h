#pragma once

#include <string>

#include "platform/data/Bytes.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// One playback of a sound; hold it for as long as it plays. Volumes run from 0 to 1.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual bool isPlaying() const = 0;
    virtual void stop() = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    /// Where the playback stands in its sound, in milliseconds.
    virtual double position() const = 0;
};

class Sound {
public:
    static constexpr int ENDLESS = 0;

    virtual ~Sound() = default;

    /// Plays `loops` times, from `offsetMillis`. Null when no channel is free or the sound cannot be decoded.
    virtual Ref<SoundChannel> play(double volume, double offsetMillis, int loops) = 0;
};

/// The sound output. Its sounds are WAV, Ogg Vorbis or MP3 files, recognised by their content.
class Audio {
public:
    virtual ~Audio() = default;

    /// A short sound, decoded whole when it first plays.
    virtual Ref<Sound> loadEffect(Bytes file) = 0;
    /// A long sound, decoded as it plays. Of several that play at once only the newest is heard.
    virtual Ref<Sound> loadStream(Bytes file) = 0;
    virtual void setMasterVolume(double volume) = 0;

    /// How the game's sound shares the device with the sound of other applications: "ambient" mixes with them and
    /// goes quiet with the device's silent switch. A desktop mixer plays alike in every mode and only keeps it.
    void setPlaybackMode(std::string mode) { _playbackMode = std::move(mode); }
    const std::string& playbackMode() const { return _playbackMode; }

private:
    std::string _playbackMode;
};

/// The sound device, or silence when there is none.
Ref<Audio> openAudio();
/// Decodes and plays nothing. An endless playback runs until it is stopped, any other for half a second a loop.
Ref<Audio> openSilentAudio();

} // namespace lumbrook
