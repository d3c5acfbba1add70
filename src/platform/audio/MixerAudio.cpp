/*
 * Plays sounds through SDL_mixer, and falls back to the silent output when no device opens.
 * Effects are decoded whole and run side by side on numbered mixer channels, while streams share
 * the single music voice, handed over with yieldVoice and takeVoice. Sounds and channels own the
 * mixer object and it refers back to its channels weakly, so there is no ownership cycle, yet a
 * new master volume still reaches the live ones. An effect's samples belong to its sound, a
 * stream's music to its channel.
 */
#include "platform/audio/Audio.h"
#include "platform/runtime/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lumbrook {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024; // About 23 ms of delay.
// Both the number of mixer channels allocated and the length of `effects`, so an index from the
// mixer fits the array.
constexpr int EFFECT_CHANNELS = 32;

class EffectChannel;
class StreamChannel;

/// The sound library tells its reasons for finding no device itself, line after line, before the one warning below.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// The open device. Its sounds and channels share it, so it closes after the last of them.
class MixerAudio : public Audio, public std::enable_shared_from_this<MixerAudio> {
public:
    ~MixerAudio() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Ref<Sound> loadEffect(Bytes file) override;
    Ref<Sound> loadStream(Bytes file) override;
    void setMasterVolume(double volume) override;

    // A volume of 0.5 under a master of 0.5 is 0.25, which times 128 gives 32. Products above 1
    // are capped, and NaN fails the comparison and gives 0.
    int level(double volume) const {
        const double heard = volume * _masterVolume;
        return heard > 0 ? static_cast<int>(std::lround(std::min(heard, 1.0) * MIX_MAX_VOLUME)) : 0;
    }

    /// The mixer has one voice for streams, which goes to the newest; older ones wait for it to be stopped.
    Ref<StreamChannel> audibleStream();

    std::array<Weak<EffectChannel>, EFFECT_CHANNELS> effects;
    std::vector<Weak<StreamChannel>> streams; // Oldest first.

private:
    double _masterVolume = 1;
};

/// Kept by us, since the mixer does not always close a reader whose data it refuses.
using Reader = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Reads the bytes in place, so they must outlive the reader.
Reader readerOf(const Bytes& file) {
    return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
}

class EffectChannel : public SoundChannel {
public:
    EffectChannel(Ref<MixerAudio> mixer, int index, double volume, double offsetMillis, double loopMillis)
        : _mixer(std::move(mixer)), _index(index), _volume(volume), _offsetMillis(offsetMillis),
          _loopMillis(loopMillis), _startTicks(SDL_GetTicks64()) {}

    // The mixer reuses channel numbers. Once a newer effect holds this one, its slot names that
    // effect and this playback counts as over; otherwise stop and setVolume would act on the newer
    // sound.
    bool isPlaying() const override { return _mixer->effects[_index].lock().get() == this && Mix_Playing(_index); }
    double volume() const override { return _volume; }

    void stop() override {
        if (isPlaying())
            Mix_HaltChannel(_index);
    }

    void setVolume(double volume) override {
        _volume = volume;
        if (isPlaying())
            Mix_Volume(_index, _mixer->level(volume));
    }

    /// Each loop plays the sound on from the offset.
    double position() const override {
        // With an offset of 200 ms and loops of 500 ms, 1200 ms after the start gives 200 + 200 =
        // 400 ms.
        const auto elapsed = static_cast<double>(SDL_GetTicks64() - _startTicks);
        return _offsetMillis + (_loopMillis > 0 ? std::fmod(elapsed, _loopMillis) : elapsed);
    }

private:
    Ref<MixerAudio> _mixer;
    int _index;
    double _volume;
    double _offsetMillis;
    double _loopMillis; // The length of what one loop plays.
    Uint64 _startTicks;
};

class Effect : public Sound {
public:
    Effect(Ref<MixerAudio> mixer, Bytes file) : _mixer(std::move(mixer)), _file(std::move(file)) {}

    Ref<SoundChannel> play(double volume, double offsetMillis, int loops) override {
        Mix_Chunk* samples = samplesFrom(offsetMillis);
        const int index = Mix_GroupAvailable(-1);
        if (!samples || index < 0)
            return nullptr;
        // Set before the start, since a mixer channel keeps the volume its last effect left.
        Mix_Volume(index, _mixer->level(volume));
        // The mixer counts the repeats after the first pass, so 3 loops become 2, and -1 repeats
        // without end.
        if (Mix_PlayChannel(index, samples, loops == ENDLESS ? -1 : loops - 1) < 0)
            return nullptr;
        auto channel =
            std::make_shared<EffectChannel>(_mixer, index, volume, std::max(offsetMillis, 0.0), lengthMillis(samples));
        _mixer->effects[index] = channel;
        return channel;
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // Uses the format the device really opened with. At 44100 Hz in 16-bit stereo a second takes
    // 176400 bytes, so 88200 bytes last 500 ms.
    static double lengthMillis(const Mix_Chunk* samples) {
        int rate = 0;
        int speakers = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &speakers);
        const double bytesPerSecond = static_cast<double>(rate) * speakers * SDL_AUDIO_BITSIZE(format) / 8;
        return bytesPerSecond > 0 ? samples->alen * 1000.0 / bytesPerSecond : 0;
    }

    Mix_Chunk* samplesFrom(double offsetMillis) {
        // Runs once: the file is dropped below even when decoding fails, so a bad one is reported
        // on its first play and later plays just return null.
        if (!_file.empty()) {
            _whole.reset(Mix_LoadWAV_RW(readerOf(_file).get(), false));
            if (!_whole)
                logWarning("Cannot decode a sound: {}", Mix_GetError());
            Bytes().swap(_file);
        }
        if (!_whole || !(offsetMillis > 0))
            return _whole.get();

        int rate = 0;
        int speakers = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &speakers);
        // Rounds down to a whole frame, so that the tail does not begin inside a sample or on the
        // wrong speaker: 250 ms at 44100 Hz is 11025 frames, or 44100 bytes in 16-bit stereo. The
        // value stays a double until it is checked against the length, so a huge offset cannot
        // overflow.
        const double skipped = std::floor(offsetMillis * rate / 1000) * speakers * SDL_AUDIO_BITSIZE(format) / 8;
        if (skipped >= _whole->alen)
            return nullptr;
        const auto start = static_cast<Uint32>(skipped);
        if (!_tail || _tail->abuf != _whole->abuf + start)
            _tail.reset(Mix_QuickLoad_RAW(_whole->abuf + start, _whole->alen - start));
        return _tail.get();
    }

    // Destroyed in reverse order: the tail, then the samples it points into, and the mixer last,
    // because chunks must be freed while it is open.
    Ref<MixerAudio> _mixer;
    Bytes _file;
    Chunk _whole{nullptr, Mix_FreeChunk};
    Chunk _tail{nullptr, Mix_FreeChunk}; // A view into the whole, for a start at an offset.
};

class StreamChannel : public SoundChannel {
public:
    // Relies on the order of the members: the reader needs the bytes, and the music needs the
    // reader, from which it goes on reading as it plays. Destruction runs the other way.
    StreamChannel(Ref<MixerAudio> mixer, Ref<const Bytes> file, double volume, double offsetMillis, int loops)
        : _mixer(std::move(mixer)), _file(std::move(file)), _reader(readerOf(*_file)),
          _music(Mix_LoadMUS_RW(_reader.get(), false), Mix_FreeMusic), _volume(volume), _seconds(offsetMillis / 1000),
          _loops(loops) {}

    bool isPlaying() const override { return _music && (_isWaiting || Mix_PlayingMusic()); }
    bool isStopped() const { return !_music; }
    double volume() const override { return _volume; }

    void setVolume(double volume) override {
        _volume = volume;
        if (_music && !_isWaiting)
            Mix_VolumeMusic(_mixer->level(volume));
    }

    // Freeing the music halts it and marks this channel as stopped, so audibleStream drops it and
    // finds the newest one left. If this one was waiting, the one found already has the voice and
    // takeVoice does nothing.
    void stop() override {
        _music.reset();
        if (const auto next = _mixer->audibleStream())
            next->takeVoice();
    }

    double position() const override {
        return _music && !_isWaiting ? std::max(0.0, Mix_GetMusicPosition(_music.get())) * 1000 : _seconds * 1000;
    }

    void takeVoice() {
        if (!std::exchange(_isWaiting, false))
            return;
        // _isWaiting is false by now, so this reaches the mixer, with a master volume that may
        // have changed during the wait.
        setVolume(_volume);
        // Called for its start position; the fade takes 0 ms. For music the mixer counts whole
        // passes, so nothing is subtracted here.
        Mix_FadeInMusicPos(_music.get(), _loops == Sound::ENDLESS ? -1 : _loops, 0, _seconds);
    }

    // A stream that has ended by itself gives up its music, or it would take the newcomer's
    // playing for its own. One still running notes its position, to go on from there.
    void yieldVoice() {
        if (!isPlaying())
            _music.reset();
        else if (!std::exchange(_isWaiting, true))
            _seconds = std::max(0.0, Mix_GetMusicPosition(_music.get()));
    }

private:
    Ref<MixerAudio> _mixer;
    Ref<const Bytes> _file;
    Reader _reader;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music;
    double _volume;
    double _seconds; // Where it starts when it gets the voice.
    int _loops;
    bool _isWaiting = true;
};

class Stream : public Sound {
public:
    Stream(Ref<MixerAudio> mixer, Bytes file)
        : _mixer(std::move(mixer)), _file(std::make_shared<const Bytes>(std::move(file))) {}

    Ref<SoundChannel> play(double volume, double offsetMillis, int loops) override {
        auto channel = std::make_shared<StreamChannel>(_mixer, _file, volume, offsetMillis, loops);
        if (channel->isStopped()) {
            logWarning("Cannot decode music: {}", Mix_GetError());
            return nullptr;
        }
        // Must come before the push below, since audibleStream returns the last entry. The new
        // file is decoded by now, so a bad one leaves the running stream alone.
        if (const auto previous = _mixer->audibleStream())
            previous->yieldVoice();
        _mixer->streams.push_back(channel);
        channel->takeVoice();
        return channel;
    }

private:
    Ref<MixerAudio> _mixer;
    Ref<const Bytes> _file;
};

Ref<Sound> MixerAudio::loadEffect(Bytes file) {
    return std::make_shared<Effect>(shared_from_this(), std::move(file));
}

Ref<Sound> MixerAudio::loadStream(Bytes file) {
    return std::make_shared<Stream>(shared_from_this(), std::move(file));
}

void MixerAudio::setMasterVolume(double volume) {
    _masterVolume = volume;
    // Setting a channel's own volume again sends it through level with the new master. Waiting
    // streams catch up in takeVoice.
    for (const Weak<EffectChannel>& effect : effects) {
        if (const auto channel = effect.lock())
            channel->setVolume(channel->volume());
    }
    if (const auto stream = audibleStream())
        stream->setVolume(stream->volume());
}

Ref<StreamChannel> MixerAudio::audibleStream() {
    std::erase_if(streams, [](const Weak<StreamChannel>& each) { return each.expired() || each.lock()->isStopped(); });
    return streams.empty() ? nullptr : streams.back().lock();
}

} // namespace

Ref<Audio> openAudio() {
    snd_lib_error_set_handler(ignoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BUFFER_FRAMES) == 0) {
            Mix_AllocateChannels(EFFECT_CHANNELS);
            return std::make_shared<MixerAudio>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logWarning("Playing without sound: {}", SDL_GetError());
    return openSilentAudio();
}

} // namespace lumbrook
