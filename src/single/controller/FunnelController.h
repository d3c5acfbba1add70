#pragma once

#include <set>
#include <string>
#include <string_view>

namespace lumbrook {

/// Measures how far a new player gets: each named step becomes a statistics event, but only during the first session
/// or until the first level is won.
class FunnelController {
public:
    static constexpr const char* FUNNEL_INIT_STAGE = "initStage";
    static constexpr const char* FUNNEL_INIT_DISPLAY = "initDisplay";
    static constexpr const char* FUNNEL_INIT_PRELOADER = "initPreloader";
    static constexpr const char* FUNNEL_LOADING_START = "loadingStart";
    static constexpr const char* FUNNEL_LOADING_HALF = "loadingHalf";
    static constexpr const char* FUNNEL_LOADING_COMPLETE = "loadingComplete";
    static constexpr const char* FUNNEL_MERGED_GUEST_TO_FB = "mergedGuestToFB";
    static constexpr const char* FUNNEL_LOGGED_WITH_FB = "loggedWithFB";
    static constexpr const char* FUNNEL_CONTINUE_GUEST = "continuedAsGuest";
    static constexpr const char* FUNNEL_SELECTED_LOCALE = "selectedLocale";
    static constexpr const char* FUNNEL_LOADED_FB_DATA = "loadedFBUserData";

    /// The steps that were sent with `sendOnce` in this run.
    static inline std::set<std::string, std::less<>> sentOnce;

    /// `sendOnce` keeps the step from being sent again in this run.
    /// Always false on a phone; no caller reads it.
    static bool funnel(std::string_view step, bool sendOnce = false);
};

} // namespace lumbrook
