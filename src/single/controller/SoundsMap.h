#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// Chooses the music for the state of the game, and keeps the player's music and sound settings.
class SoundsMap : public Object {
public:
    static constexpr const char* MENU_MUSIC = "menuMusic";
    static constexpr const char* GAME_MUSIC = "gameMusic";
    static constexpr const char* FIRE_MUSIC = "fireMusic";
    static constexpr const char* TREASURE_MUSIC = "treasureHuntMusic";
    static constexpr double MUSIC_VOLUME = 0.5;
    /// Each effect's id with its {volume, synch}.
    static inline Value SOUNDS_CATALOG;

    /// Starts a track, looping, unless it is playing or muted. Other tracks are left alone.
    static void startMusic(std::string_view track);

    void loadSounds();
    bool musicActive() const;
    bool soundsActive() const;

protected:
    void setUp() override;

private:
    void updateMusic();
    void onStartGame();
    void onEndGame();

    bool _isBankLoaded = false;
};

} // namespace lumbrook
