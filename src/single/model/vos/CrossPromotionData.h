#pragma once

#include <string>

namespace lumbrook {

/// Which slot of the feed the cross-promotion panel shows.
struct CrossPromotionData {
    static constexpr const char* OUT_OF_LIVES = "out_of_lives";
    static constexpr const char* MORE_GAMES = "more_games";

    std::string slot;
};

} // namespace lumbrook
