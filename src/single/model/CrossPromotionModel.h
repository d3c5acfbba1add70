#pragma once

#include "platform/data/Record.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class Download;
class Image;

/// The feed of other games to recommend, with a list for each place (slot) where the game may do so.
class CrossPromotionModel : public Object {
public:
    /// Whether automatic cross-promotion pop-ups may be queued.
    static inline bool ENABLE_CROSS_PROMOTION = true;
    static constexpr const char* OUT_OF_LIVES_SLOT = "out_of_lives";
    static constexpr const char* MORE_GAMES_SLOT = "more_games";
    static constexpr const char* START_GAME_SLOT = "in_game";
    static constexpr const char* OVERLAY_SLOT = "overlay"; // Opens by itself on the map.

    /// Replaces the slots that the feed at an address has. An empty address does nothing.
    void loadCrossPromoData(const std::string& endpoint);
    void preloadPromoImages() const;
    bool hasPromoGames(std::string_view slot, bool multiple = false) const;

    // These make a game of the slot the current one, load its picture and give its name; empty for an empty slot.
    /// Draws by weight.
    std::string getPromoGame(std::string_view slot, Ptr<Image> picture);
    /// Pages forwards for a positive direction and backwards otherwise, wrapping around.
    std::string getNextGame(std::string_view slot, Ptr<Image> picture, int direction);

    /// Opens the current game's store page, whichever slot it was picked from, once there is one.
    void gotoPromoGame(std::string_view slot) const;

private:
    struct Game {
        struct Picture {
            std::string mobile_platform;
            std::string url;
            RECORD_FIELDS(mobile_platform, url)
        };

        bool force = false; // Crowds out the slot's other games.
        double weight = 0;
        std::string game_name;
        std::vector<std::vector<Picture>> urls;
        std::string game_mob_ios_url;
        std::string game_mob_android_url;
        std::string game_mob_aws_url;
        std::string game_desktop_url; // Phones have no use for it.
        RECORD_FIELDS(force, weight, game_name, urls, game_mob_ios_url, game_mob_android_url, game_mob_aws_url,
                      game_desktop_url)

        std::string pictureAddress() const;
        std::string storeAddress() const;
    };
    using Games = std::vector<Ref<Game>>;

    void onFeed(const Ref<Download>& download);
    void openOverlay();
    const Games& gamesOf(std::string_view slot) const;
    std::string select(Ref<Game> game, Ptr<Image> picture);

    std::map<std::string, Games, std::less<>> _slots;
    Ref<Game> _currentGame;
};

} // namespace lumbrook
