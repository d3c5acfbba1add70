#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"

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

    /// Registers a streamed file of the package. A `synch` sound plays once at a time. False when the id is taken.
    bool loadSound(std::string_view id, std::string_view path, double volume = 1, bool synch = false);
    /// Registers, in the next frame, the sounds of a bank: a zip of files named after their ids. The catalog (id to
    /// {volume, synch}) picks among them; without one all are taken. After a failure `onComplete` is not called.
    void loadSoundsPackage(std::string path, Action onComplete = {}, Value catalog = {});
    /// Moves sounds into a category, out of the one they were in. False when a sound has the category's id.
    bool addCategory(std::string_view categoryId, const std::vector<std::string>& soundIds);

    /// A volume of 0 means the sound's own, and 0 loops means endlessly. Null when the sound does not start.
    Ref<SoundChannel> playSound(std::string_view id, double volume = 0, double offsetMillis = 0, int loops = 1);
    void stopSound(std::string_view id);
    void stopAllSounds();
    int getChannels(std::string_view id) const;
    bool isPlaying(std::string_view id) const { return getChannels(id) > 0; }

    // Without an id these apply to the whole output. A muted sound runs on silently, but does not start.
    void setVolume(double volume, std::string_view id = {});
    void muteSound(bool mute, std::string_view id = {});
    bool isMute(std::string_view id = {}) const;
    void toggleSound(std::string_view id = {}) { muteSound(!isMute(id), id); }

protected:
    void onDispose() override;

private:
    struct GameSound {
        Ref<Sound> sound; // Null when its file could not be read.
        double volume = 1;
        bool synchronized = false;
        bool muted = false;
        std::vector<Ref<SoundChannel>> channels; // Some may have ended.
    };

    bool isTaken(std::string_view id) const { return _sounds.contains(id) || _categories.contains(id); }
    void add(std::string_view id, GameSound sound);
    bool loadBank(const std::string& path, const Value& catalog);
    /// The ids of the loaded sounds that an id stands for.
    std::vector<std::string> soundsOf(std::string_view id) const;
    void setOutputVolume(double volume);

    std::map<std::string, GameSound, std::less<>> _sounds;
    std::map<std::string, std::vector<std::string>, std::less<>> _categories;
    double _masterVolume = 1;
    double _outputVolume = 1;
    bool _hasBank = false;
};

} // namespace lumbrook
