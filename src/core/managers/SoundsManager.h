#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"
#include "platform/tween/Timer.h"

#include <map>

namespace lumbrook {

class Sound;
class SoundChannel;

/// Plays music and effects by id. Sounds are grouped in categories, and an operation that takes the id of a category
/// applies to each of its sounds. Volumes run from 0 to 1.
class SoundsManager : public Object {
public:
    static constexpr const char* SOUNDS_CATEGORY = "allSounds";
    static constexpr const char* MUSIC_CATEGORY = "allMusic";
    static constexpr const char* BUTTON_SOUND = "buttonSound";
    static constexpr const char* SOUNDS_BANK = "/assets/sounds/Sounds.zip";
    /// The revision of the sounds, asked for behind their paths: the server's, or 0 when playing from the cache.
    static inline int SOUNDS_REV = 0;

    /// A sound and its latest playback. Times are in milliseconds.
    struct GameSound {
        std::string path;  // Empty for a sound of a bank.
        Ref<Sound> sound;  // Null when its file could not be read.
        double volume = 1; // Its own.
        bool muted = false;
        int loops = 1; // Counted down as playbacks end or stop.
        double start = 0;
        double end = -1;     // -1 unless the playback is ranged.
        double position = 1; // Where a paused playback stands.
        bool synchronized = true;
        std::vector<Ref<SoundChannel>> channels; // Some may have ended.
    };

    /// Registers a streamed file of the package, under the sounds' revision. A `synch` sound plays once at a time.
    /// False when the id is taken.
    bool loadSound(std::string_view id, std::string_view soundAsset, double volume = 1, bool synch = false);
    /// The same for a sound of a bank; false also without one.
    bool loadSound(std::string_view id, Ref<Sound> soundAsset, double volume = 1, bool synch = false);
    /// Registers, in the next frame, the sounds of a bank: a zip of files named after their ids. The catalog (id to
    /// {volume, synch}) picks among them; without one all are taken. After a failure `onComplete` is not called.
    void loadSoundsPackage(std::string path, Action onComplete = {}, Value catalog = {});
    /// Stops a sound and forgets it; its id stays in its category. False for an id that names no sound.
    bool unloadSound(std::string_view id);
    /// Moves sounds into a category, out of the one they were in. False when a sound has the category's id.
    bool addCategory(std::string_view categoryId, const std::vector<std::string>& soundIds);

    /// A volume of 0 means the sound's own, and 0 loops means endlessly. Null when the sound does not start.
    Ref<SoundChannel> playSound(std::string_view id, double volume = 0, double offset = 0, int loops = 1);
    /// The same, from `start` to `end` milliseconds when `end` is not -1, each loop going back to `start`.
    Ref<SoundChannel> playSoundRange(std::string_view id, double volume = 0, double start = 0, double end = -1,
                                     int loops = 1);
    /// Stops a sound and gives the position it stood at, or -1 when it was not playing.
    double pauseSound(std::string_view id);
    /// Plays a paused sound on from where it stood, with its own volume, end and loops.
    Ref<SoundChannel> resumeSound(std::string_view id);
    void stopSound(std::string_view id);
    void stopAllSounds();

    /// Of the first playback; -1 when none runs.
    double getPosition(std::string_view id) const;
    int getChannels(std::string_view id) const;
    bool isPlaying(std::string_view id) const { return getChannels(id) > 0; }
    /// Null when no sound has the id.
    const GameSound* getSound(std::string_view id) const;
    /// The quietest audible playback's volume, or the first's when that is silent; -1 when none runs.
    double getVolume(std::string_view id) const;

    // Without an id these apply to the whole output. A muted sound runs on silently, but does not start.
    void setVolume(double volume, std::string_view id = {});
    void muteSound(bool mute, std::string_view id = {});
    bool isMute(std::string_view id = {}) const;
    void toggleSound(std::string_view id = {}) { muteSound(!isMute(id), id); }

    /// Stops every sound and forgets them all, and their categories.
    void destroy();

protected:
    void onDispose() override;

private:
    bool isTaken(std::string_view id) const { return _sounds.contains(id) || _categories.contains(id); }
    void add(std::string_view id, GameSound sound);
    bool loadBank(const std::string& path, const Value& catalog);
    /// The ids of the loaded sounds that an id stands for.
    std::vector<std::string> soundsOf(std::string_view id) const;
    void setOutputVolume(double volume);
    /// Lets go of the playbacks that have ended; the last one to end closes the playback.
    void dropEnded(GameSound& record) const;
    void checkRanges();

    std::map<std::string, GameSound, std::less<>> _sounds;
    std::map<std::string, std::vector<std::string>, std::less<>> _categories;
    double _masterVolume = 1;
    double _outputVolume = 1;
    bool _hasBank = false;
    Timer _rangeTimer;
};

} // namespace lumbrook
