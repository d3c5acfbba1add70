/*
 * Starts and stops the music tracks as rounds begin and end, and ties two mute categories to two
 * keys of the player's record. The game events call startMusic directly, while loading and the
 * music switch go through updateMusic, which picks the track from the game model, the board and
 * the current screen. The sounds manager holds the live mute state; the record is read to set it
 * on loading and written after a toggle.
 */
#include "single/controller/SoundsMap.h"

#include "core/events/SoundEvent.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/managers/StorageManager.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"
#include "single/view/GameApp.h"
#include "single/view/game/BoardUtils.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

/// A category of sounds with the key of the user's record that says whether it is switched on.
struct Setting {
    const char* category;
    const char* key;

    bool isOn() const {
        const Value& record = Context::storageManager().userData();
        // A record without the key counts as switched on, so a new player hears everything.
        return !record.has(key) || record[key].toBool();
    }

    /// Whole, either way, since the record may be another player's than at the previous load.
    void apply() const { Context::soundsManager().muteSound(!isOn(), category); }

    // The manager is toggled first and the record then copies its state, so the two agree even if
    // they differed before.
    void toggle() const {
        Context::soundsManager().toggleSound(category);
        Context::storageManager().userData().set(key, !Context::soundsManager().isMute(category));
        Context::storageManager().flushData();
    }
};

constexpr Setting MUSIC{SoundsManager::MUSIC_CATEGORY, "music"};
constexpr Setting SOUNDS{SoundsManager::SOUNDS_CATEGORY, "sounds"};

void stop(std::initializer_list<const char*> tracks) {
    for (const char* track : tracks)
        Context::soundsManager().stopSound(track);
}

} // namespace

void SoundsMap::setUp() {
    EventDispatcher& dispatcher = Context::dispatcher();
    dispatcher.on(GameEvent::START_GAME, this, &SoundsMap::onStartGame);
    dispatcher.on(GameEvent::END_GAME, this, &SoundsMap::onEndGame);
    dispatcher.on(SoundEvent::TOGGLE_SOUNDS, this, [] { SOUNDS.toggle(); });
    dispatcher.on(SoundEvent::TOGGLE_MUSIC, this, [this] {
        MUSIC.toggle();
        // While music is muted startMusic refuses to start a track, so after unmuting the right
        // one has to be started here.
        updateMusic();
    });
}

void SoundsMap::startMusic(std::string_view track) {
    constexpr int ENDLESSLY = 0;
    const double offsetMillis = track == GAME_MUSIC ? 40 : 50; // Past the encoder's leading silence.
    SoundsManager& sounds = Context::soundsManager();
    if (!sounds.isPlaying(track) && !sounds.isMute(track))
        sounds.playSound(track, MUSIC_VOLUME, offsetMillis, ENDLESSLY);
}

void SoundsMap::loadSounds() {
    SoundsManager& sounds = Context::soundsManager();
    const std::vector<std::string> tracks{MENU_MUSIC, GAME_MUSIC, FIRE_MUSIC, TREASURE_MUSIC};
    for (const std::string& track : tracks)
        sounds.loadSound(track, fmt::format("/assets/sounds/music/{}.mp3", track), MUSIC_VOLUME);
    sounds.addCategory(MUSIC.category, tracks);
    // This first call runs under the mute state left by the previous load; apply() then brings in
    // the present player's setting.
    updateMusic();
    MUSIC.apply();
    // A track that the previous player's setting kept from starting.
    if (MUSIC.isOn())
        updateMusic();

    // On a later load the effects are already there, and only the player's setting has to be
    // applied again.
    if (_isBankLoaded) {
        SOUNDS.apply();
        return;
    }
    const Action onLoaded(this, [this] {
        _isBankLoaded = true;
        // The setting is read when the bank arrives, so it is that of the player current then.
        SOUNDS.apply();
    });
    sounds.loadSoundsPackage(SoundsManager::SOUNDS_BANK, onLoaded, SOUNDS_CATALOG);
}

bool SoundsMap::musicActive() const {
    return MUSIC.isOn();
}

bool SoundsMap::soundsActive() const {
    return SOUNDS.isOn();
}

void SoundsMap::updateMusic() {
    if (Context::gameModel().started()) {
        BoardUtils* board = BoardUtils::instance();
        // Without a board, or with its fire level at 0, a started game gets the ordinary game
        // track.
        startMusic(board && board->fireMode().level() != 0 ? FIRE_MUSIC : GAME_MUSIC);
    } else {
        const bool isOnHunt = Context::screensManager().currentScreenName() == GameApp::TREASURE_HUNT_SCREEN;
        startMusic(isOnHunt ? TREASURE_MUSIC : MENU_MUSIC);
    }
}

void SoundsMap::onStartGame() {
    startMusic(GAME_MUSIC);
    // Only the other tracks are stopped, since startMusic leaves them playing.
    stop({MENU_MUSIC, TREASURE_MUSIC});
}

void SoundsMap::onEndGame() {
    startMusic(MENU_MUSIC);
    stop({TREASURE_MUSIC, GAME_MUSIC, FIRE_MUSIC});
}

} // namespace lumbrook
