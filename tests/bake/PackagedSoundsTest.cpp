#include "sound/Loudness.h"

#include "platform/data/Amf3.h"
#include "platform/data/Files.h"
#include "platform/data/PackageFolder.h"
#include "platform/data/Zip.h"
#include "platform/data/Zlib.h"

#include <gmock/gmock.h>
#include <mpg123.h>

#include <numbers>

// Measures the sounds of the package that the build baked, as the game decodes and plays them.

namespace lumbrook::bake {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Lt;

constexpr int RATE = 44'100;
constexpr double BELOW_FULL_SCALE = 0.95;
constexpr double MOMENTARY = 0.4; // Seconds.

/// Samples from -1 to 1, the channels in turn.
struct Pcm {
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / RATE; }
    float peak() const {
        float highest = 0;
        for (const float sample : samples)
            highest = std::max(highest, std::abs(sample));
        return highest;
    }
    std::vector<float> mono() const {
        std::vector<float> mixed(frames());
        for (std::size_t frame = 0; frame < mixed.size(); ++frame)
            for (int channel = 0; channel < channels; ++channel)
                mixed[frame] += samples[frame * channels + channel] / static_cast<float>(channels);
        return mixed;
    }
};

/// The 16-bit PCM of a WAV file.
Pcm decodeWav(const std::string& wav) {
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int byte = bytes - 1; byte >= 0; --byte)
            value = value << 8 | static_cast<unsigned char>(wav.at(at + byte));
        return value;
    };
    Pcm pcm;
    for (std::size_t at = 12; at + 8 <= wav.size(); at += 8 + number(at + 4, 4)) {
        if (wav.compare(at, 4, "fmt ") == 0) {
            EXPECT_EQ(number(at + 12, 4), static_cast<std::uint32_t>(RATE));
            EXPECT_EQ(number(at + 22, 2), 16U);
            pcm.channels = static_cast<int>(number(at + 10, 2));
        } else if (wav.compare(at, 4, "data") == 0) {
            for (std::size_t sample = at + 8; sample + 1 < at + 8 + number(at + 4, 4); sample += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(number(sample, 2)) / 32768.0F);
        }
    }
    return pcm;
}

/// An MP3 file as the mixer's decoder gives it, without the encoder's padding at either end.
Pcm decodeMp3(const std::filesystem::path& file) {
    mpg123_init();
    int error = 0;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, &error), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0);
    Pcm pcm;
    if (mpg123_open(decoder.get(), file.c_str()) != MPG123_OK)
        return pcm;
    long rate = 0;
    int encoding = 0;
    mpg123_getformat(decoder.get(), &rate, &pcm.channels, &encoding);
    EXPECT_EQ(rate, RATE) << file;
    std::vector<float> block(8192);
    std::size_t bytes = 0;
    int status = MPG123_OK;
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        status = mpg123_read(decoder.get(), block.data(), block.size() * sizeof(float), &bytes);
        pcm.samples.insert(pcm.samples.end(), block.begin(), block.begin() + bytes / sizeof(float));
    }
    EXPECT_EQ(status, MPG123_DONE) << file;
    return pcm;
}

/// Fails when a loop's end does not run on into its beginning: a step there that is larger than nearly all steps
/// between neighbouring samples is a click, and silence at either end is a gap.
void expectSeamless(const Pcm& pcm, const std::string& name) {
    ASSERT_GT(pcm.frames(), 2U) << name;
    const int channels = pcm.channels;
    const std::vector<float>& all = pcm.samples;
    std::vector<float> steps;
    for (std::size_t at = channels; at < all.size(); ++at)
        steps.push_back(std::abs(all[at] - all[at - channels]));
    std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
    const float ordinaryStep = steps[steps.size() * 99 / 100];
    for (int channel = 0; channel < channels; ++channel)
        EXPECT_LE(std::abs(all[channel] - all[all.size() - channels + channel]), ordinaryStep) << name << " clicks";

    constexpr float SILENT = 0.001F; // -60 dB.
    constexpr double LONGEST_HUSH = 0.01;
    const auto isSilent = [&](std::size_t frame) {
        const auto first = all.begin() + static_cast<std::ptrdiff_t>(frame * channels);
        return std::all_of(first, first + channels, [](float sample) { return std::abs(sample) < SILENT; });
    };
    std::size_t hush = 0;
    while (hush < pcm.frames() && isSilent(hush))
        ++hush;
    for (std::size_t frame = pcm.frames(); frame > hush && isSilent(frame - 1); --frame)
        ++hush;
    EXPECT_LT(static_cast<double>(hush) / RATE, LONGEST_HUSH) << name << " has a gap";
}

Pcm tone(double hertz, double seconds, double amplitude) {
    Pcm pcm;
    for (int frame = 0; frame < static_cast<int>(seconds * RATE); ++frame)
        pcm.samples.push_back(static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * frame / RATE)));
    return pcm;
}

TEST(PackagedSounds, LoudnessReadsAsBroadcastersMeasureIt) {
    struct Case {
        Pcm sound;
        double lowest, highest; // LUFS.
    };
    const std::vector<Case> cases = {
        {tone(1000, 2, 1), -3.1, -2.9},     // The reference: a full-scale tone of 1 kHz.
        {tone(1000, 2, 0.1), -23.1, -22.9}, // 20 dB down.
        {tone(1000, 0.2, 1), -6.1, -5.9},   // Half the window.
        {tone(4000, 2, 1), -0.5, 1.5},      // The highs are lifted...
        {tone(20, 2, 1), -200, -12},        // ...and what lies below hearing hardly counts.
        {Pcm{}, -200, -100},
    };
    for (const Case& each : cases)
        EXPECT_THAT(loudnessOf(each.sound.samples, RATE, MOMENTARY), AllOf(Ge(each.lowest), Le(each.highest)))
            << each.sound.seconds() << " s";
}

/// Fails for the sounds that lie more than `band` decibels from the middle one.
void expectWithin(const std::map<std::string, double>& loudness, double band, std::string_view what) {
    std::vector<double> levels;
    for (const auto& [name, lufs] : loudness)
        levels.push_back(lufs);
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const double middle = levels[levels.size() / 2];
    for (const auto& [name, lufs] : loudness)
        EXPECT_THAT(lufs, AllOf(Ge(middle - band), Le(middle + band))) << name << " " << what << " against " << middle;
}

TEST(PackagedSounds, EffectsSoundAboutEquallyLoudAtTheirVolumesAndNoneClips) {
    const Value catalog = amf3::decode(zlib::decompress(readFile(packageFolder() / "assets/mobileData.bin")))["SOUNDS"];
    const zip::Entries bank = zip::read(readFile(packageFolder() / "assets/sounds/Sounds.zip"));
    ASSERT_GT(bank.size(), 50U);

    std::map<std::string, double> recorded; // LUFS.
    std::map<std::string, double> heard;    // LUFS at the catalogue's volume.
    for (const auto& [file, wav] : bank) {
        const std::string name = std::filesystem::path(file).stem();
        const Pcm pcm = decodeWav(wav);
        EXPECT_THAT(pcm.peak(), AllOf(Ge(0.1), Lt(BELOW_FULL_SCALE))) << name;
        const double volume = catalog[name]["volume"].numberOr(0);
        EXPECT_GT(volume, 0) << name << " has no volume in the catalogue";
        recorded[name] = loudnessOf(pcm.mono(), RATE, MOMENTARY);
        heard[name] = recorded[name] + 20 * std::log10(std::max(volume, 1e-6));
    }
    // The files themselves are evened out closely, as far as their peaks let them; the catalogue's volumes spread them
    // a little.
    expectWithin(recorded, 1.5, "as recorded");
    expectWithin(heard, 3, "as heard");
}

TEST(PackagedSounds, MusicLastsLongAndLoopsWithoutAGapOrAClickAsDoesTheSlotMachinesWhirl) {
    constexpr double SHORTEST_SECONDS = 45;
    for (const char* name : {"menuMusic", "gameMusic", "fireMusic", "treasureHuntMusic"}) {
        const Pcm pcm = decodeMp3(packageFolder() / "assets/sounds/music" / (std::string(name) + ".mp3"));
        EXPECT_EQ(pcm.channels, 2) << name;
        EXPECT_GE(pcm.seconds(), SHORTEST_SECONDS) << name;
        EXPECT_LT(pcm.peak(), BELOW_FULL_SCALE) << name;
        expectSeamless(pcm, name);
    }

    const zip::Entries bank = zip::read(readFile(packageFolder() / "assets/sounds/Sounds.zip"));
    ASSERT_TRUE(bank.contains("slotSpin.wav"));
    expectSeamless(decodeWav(bank.at("slotSpin.wav")), "slotSpin");
}

} // namespace
} // namespace lumbrook::bake
