/*
 * Plays a score through a synthesiser into memory, shapes the result and encodes it. The
 * constructor turns the voices into timed events and renders the sound between them into one
 * buffer, which the other methods edit or read, counting on its size staying even. Cutting or
 * folding the end comes first, then the optional mix of both sides, and normalise last, since the
 * earlier steps can change the peak and the loudness that it measures. The encoders leave the
 * buffer as it is.
 */
#include "sound/Recording.h"

#include "sound/Loudness.h"

#include <fluidsynth.h>
#include <lame/lame.h>

namespace lumbrook::bake {

namespace {

constexpr int CHANNELS = 2;
constexpr int DRUM_BANK = 128;
constexpr int BEND_RANGE = 24; // Semitones.
constexpr int BEND_CENTRE = 8192;
constexpr int SLIDE_STEPS = 48;
constexpr double HELD_FRACTION = 0.96; // A gap lets a repeated note sound again.
constexpr double HIGHEST_PEAK = 0.85;
constexpr double SILENCE = 0.004; // Of the peak.
constexpr double FADE_SECONDS = 0.08;
constexpr int MP3_KILOBITS = 160;
constexpr int MP3_QUALITY = 5;

enum Controller { Volume = 7, Pan = 10, Reverb = 91 };
constexpr int REVERB_SEND = 45;

using Events = std::multimap<double, std::function<void()>>;

// Counts the floats of both sides, so the result is even and no pair is split: 0.5 s gives 22050 *
// 2 = 44100.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Recording::SAMPLE_RATE)) * CHANNELS;
}

int controllerValue(double value) {
    return static_cast<int>(std::clamp(value, 0.0, 127.0));
}

void scheduleVoice(fluid_synth_t* synth, int font, int channel, const Score::Voice& voice, Events& events) {
    // The test is whether there is a program, not its value, so the piano, program 0, stays in
    // bank 0.
    fluid_synth_program_select(synth, channel, font, voice.program ? 0 : DRUM_BANK, voice.program.value_or(0));
    // The controller acts on the amplitude squared.
    fluid_synth_cc(synth, channel, Volume, controllerValue(100 * std::sqrt(std::max(0.0, voice.level))));
    // -1 gives 1, 0 gives the middle at 64, and 1 gives 127.
    fluid_synth_cc(synth, channel, Pan, controllerValue(64 + 63 * voice.pan));
    fluid_synth_cc(synth, channel, Reverb, REVERB_SEND);
    fluid_synth_pitch_wheel_sens(synth, channel, BEND_RANGE);

    for (const Score::Note& note : voice.notes) {
        const double held = note.length * HELD_FRACTION;
        // A note without a slide still gets step 0, which undoes the bend that an earlier slide
        // left on the channel.
        for (int step = 0; step <= (note.slide ? SLIDE_STEPS : 0); ++step) {
            // A slide of 12 ends at 8192 + 8192 * 12 * 48 / (48 * 24) = 12288, half of the way up.
            // One of 24 would end at 16384, one above the highest bend, hence the clamp.
            const int bend = BEND_CENTRE + BEND_CENTRE * note.slide * step / (SLIDE_STEPS * BEND_RANGE);
            events.emplace(note.start + held * step / SLIDE_STEPS,
                           [=] { fluid_synth_pitch_bend(synth, channel, std::clamp(bend, 0, 2 * BEND_CENTRE - 1)); });
        }
        // Events at the same time run in the order they were added, so the bend is set before the
        // note sounds.
        events.emplace(note.start, [=] { fluid_synth_noteon(synth, channel, note.key, note.velocity); });
        // Drums get no note-off and ring out by themselves.
        if (voice.program)
            events.emplace(note.start + held, [=] { fluid_synth_noteoff(synth, channel, note.key); });
    }
}

template <class Integer>
void appendLittleEndian(std::string& bytes, Integer value) {
    // The type decides how many bytes are written, so callers name it where the value's own type
    // has another size. 44100 in 32 bits, or AC44 in hex, becomes 44 AC 00 00.
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte)
        bytes += static_cast<char>(value >> 8 * byte);
}

} // namespace

Recording::Recording(const Score& score, double tail, const Path& soundFont)
    : _samples(samplesIn(score.length + tail)) {
    // Declared before the synthesiser and so destroyed after it, as the settings must outlive what
    // was made from them.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                                  delete_fluid_settings);
    constexpr int CHANNEL_GROUP = 16;
    const int voiceCount = static_cast<int>(score.voices.size());
    // FluidSynth wants its channels in groups of 16: 15 voices get 16 channels, 16 voices get 32.
    fluid_settings_setint(settings.get(), "synth.midi-channels", (voiceCount / CHANNEL_GROUP + 1) * CHANNEL_GROUP);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                         delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED)
        throw ContentError(soundFont.string(), "is not a sound font");

    Events events;
    for (int channel = 0; channel < voiceCount; ++channel)
        scheduleVoice(synth.get(), font, channel, score.voices[channel], events);
    // Does nothing when it runs, but makes the loop below render the ring-out after the last note.
    events.emplace(score.length + tail, [] {});

    std::size_t written = 0;
    for (const auto& [time, event] : events) {
        // The sound up to an event is rendered before the event changes the synthesiser. The limit
        // keeps a late event from writing past the buffer, and events at the same time have
        // nothing rendered between them.
        if (const std::size_t due = std::min(samplesIn(time), _samples.size()); due > written) {
            float* out = &_samples[written];
            fluid_synth_write_float(synth.get(), static_cast<int>(due - written) / CHANNELS, out, 0, CHANNELS, out, 1,
                                    CHANNELS);
            written = due;
        }
        event();
    }
}

void Recording::closeLoop(double seconds) {
    // At least one pair, since the loop below divides by it.
    const std::size_t length = std::max<std::size_t>(CHANNELS, samplesIn(seconds));
    // A tail longer than the loop wraps more than once. With a loop of 1 s, or 88200 floats, float
    // 176401 lands on float 1, and so stays on the right side.
    for (std::size_t index = length; index < _samples.size(); ++index)
        _samples[index % length] += _samples[index];
    _samples.resize(length);
}

float Recording::peak() const {
    float highest = 0;
    for (const float sample : _samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

void Recording::trimEnd() {
    // In a silent recording this is 0, which no sample lies below, so nothing is dropped.
    const double floor = peak() * SILENCE;
    while (!_samples.empty() && std::abs(_samples.back()) < floor && std::abs(_samples.end()[-2]) < floor)
        _samples.resize(_samples.size() - CHANNELS);
    // At most a quarter of what is left, so that a short sound is not all fade.
    const std::size_t fade = std::min(samplesIn(FADE_SECONDS), _samples.size() / 4);
    // Counts back from the end, where the factor is 0. With no fade the loop, and its division,
    // never runs.
    for (std::size_t left = 0; left < fade; ++left)
        _samples[_samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
}

void Recording::mixDown() {
    for (std::size_t index = 0; index < _samples.size(); index += CHANNELS)
        _samples[index] = _samples[index + 1] = (_samples[index] + _samples[index + 1]) / 2;
}

void Recording::normalise(double loudness, double window) {
    constexpr double INAUDIBLE = 1e-5;
    // Has to come before the division by the peak below.
    if (peak() < INAUDIBLE)
        reject("it makes no sound; are the notes within the instrument's range?");
    std::vector<float> mono(_samples.size() / CHANNELS);
    for (std::size_t index = 0; index < mono.size(); ++index)
        mono[index] = (_samples[index * CHANNELS] + _samples[index * CHANNELS + 1]) / 2;
    // The smaller gain wins. Going from -24 to -18 LUFS asks for 10^(6/20), about 2, but a peak of
    // 0.5 allows no more than 0.85 / 0.5 = 1.7.
    const double gain =
        std::min(std::pow(10, (loudness - loudnessOf(mono, SAMPLE_RATE, window)) / 20), HIGHEST_PEAK / peak());
    for (float& sample : _samples)
        sample *= static_cast<float>(gain);
}

std::string Recording::toMonoWav() const {
    // The bytes between the size field and the samples: 4 for WAVE, 24 for the format and 8 for
    // the heading of the data.
    constexpr std::uint32_t HEADER_BYTES = 36;
    constexpr std::uint32_t FORMAT_BYTES = 16;
    constexpr std::uint16_t PCM = 1;
    constexpr std::uint16_t SAMPLE_BYTES = sizeof(std::int16_t);
    const auto dataBytes = static_cast<std::uint32_t>(_samples.size() / CHANNELS * SAMPLE_BYTES);
    std::string wav = "RIFF";
    appendLittleEndian(wav, HEADER_BYTES + dataBytes);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, FORMAT_BYTES);
    appendLittleEndian(wav, PCM);
    appendLittleEndian<std::uint16_t>(wav, 1);
    appendLittleEndian<std::uint32_t>(wav, SAMPLE_RATE);
    appendLittleEndian<std::uint32_t>(wav, SAMPLE_RATE * SAMPLE_BYTES);
    appendLittleEndian(wav, SAMPLE_BYTES);
    appendLittleEndian<std::uint16_t>(wav, SAMPLE_BYTES * 8);
    wav += "data";
    appendLittleEndian(wav, dataBytes);
    for (std::size_t index = 0; index < _samples.size(); index += CHANNELS)
        appendLittleEndian(wav, static_cast<std::int16_t>((_samples[index] + _samples[index + 1]) / 2 * INT16_MAX));
    return wav;
}

std::string Recording::toMp3() const {
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_brate(lame.get(), MP3_KILOBITS);
    lame_set_quality(lame.get(), MP3_QUALITY);
    lame_init_params(lame.get());

    constexpr int FLUSH_BYTES = 16'384;
    // Two bytes for a pair of samples is above the 1.25 that LAME asks for, and the rest covers
    // its fixed extra.
    const int room = static_cast<int>(_samples.size()) + FLUSH_BYTES;
    std::vector<unsigned char> mp3(room);
    int size = lame_encode_buffer_interleaved_ieee_float(
        lame.get(), _samples.data(), static_cast<int>(_samples.size()) / CHANNELS, mp3.data(), room);
    if (size < 0)
        reject("the MP3 encoder failed with code {}", size);
    size += lame_encode_flush(lame.get(), mp3.data() + size, room - size);
    // The first frame tells the player how much padding to drop at each end, which is what makes the loop gapless.
    lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
    return {mp3.begin(), mp3.begin() + size};
}

} // namespace lumbrook::bake
