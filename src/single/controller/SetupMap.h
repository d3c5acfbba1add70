#pragma once

#include "platform/data/Value.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Callback.h"
#include "single/controller/Settings.h"

#include <array>

namespace lumbrook {

/// The build's constants, the flags of the running session, and the set-up that hands tunables and loaded data to the
/// rest of the game.
class SetupMap {
public:
    // The build.
    /// "v15.0." and the build number; a "debug" build takes a new one at each start.
    static inline std::string VERSION = "v15.0.57";
    static inline const std::string GAME_NAME = "lumbrook";
    static inline const std::string STORAGE_NAME = "com.vornik.LumbrookSO";
    static inline const std::string REGISTERED_GUEST_PREFIX = "GUEST";
    static inline const std::vector<std::string> FACEBOOK_PERMISSIONS_FB{"public_profile", "email", "user_friends"};
    static inline const std::vector<std::string> FACEBOOK_LIMITED_PERMISSIONS_FB{"public_profile", "email"};
    static constexpr int STAGE_WIDTH_WEB = 748;
    static constexpr int MAX_APP_SUSPENDED_TIME = 600; // Seconds.
    static constexpr int MAX_FUNNEL_LEVEL = 30;
    /// Scales the sizes, speeds and offsets that are given at desktop size.
    static constexpr double RATIO = 1.7;
    static constexpr Point TOOLTIP_OFFSETS_MOBILE{80, -100};

    static inline Settings SETTINGS;
    /// Anything but "live" switches on the developer's shortcuts.
    static inline std::string API_CHOICE = "live";
    /// From --support-mail; empty leaves the help button to the game data's CONTACT_US_MAIL.
    static inline std::string CONTACT_US_MAIL;
    static inline bool AUTO_WIN_EVERY_LEVEL = false;
    /// The game data is fetched as the compressed object file (".bin"), else as JSON text (".json").
    static inline bool OPTIMIZE_LOADING_TIME = true;
    /// Shows the frame rate in a corner.
    static inline bool SHOW_FPS = false;
    static inline bool SEND_STATS = true;

    // The device.
    static inline int STAGE_HEIGHT_MOBILE_LANDSCAPE = 1280; // Raised on tall screens.
    static inline int TOP_OFFSET = 0;                       // Keeps things clear of a notch.
    static inline bool IS_TABLET = false;
    static inline Point BOARD_OFFSET;
    static inline std::string IDFA_ADID;
    static inline std::string IDFA_STATUS;
    static inline bool IDFA_LIMIT_AD_TRACKING_ENABLED = false;

    // From the server.
    static inline bool DEBUG = true;
    static inline std::string REMOTE_BASE_PATH;
    static inline std::string PA_PATH;
    static inline std::string EXPERIMENT_ID;
    static inline std::string MIN_REQUIRED_VERSION;
    static inline std::string RECOMMENDED_VERSION;
    static inline Value NOTIFICATION;
    static inline bool UPDATE_REWARD = false;

    // The session.
    static inline bool FIRST_RUN = false;     // No level has been won yet.
    static inline bool FIRST_SESSION = false; // The first launch of a new install.
    static inline bool START_AS_GUEST = false;
    static inline bool IS_BUYER = false;
    static inline bool INITIAL_PING = true;
    static inline bool HAS_MERGED = false;
    /// The player has been asked for leave to notify in this run.
    static inline bool ASKED_FOR_NOTIFY = false;
    static inline bool IS_NEW_PLAYER_BIN = false;

    /// Runs before anything else. `apiChoice` is "live", "dev", "debug" or "local"; the server's address is a setting
    /// whatever the choice.
    static void basicSetup(const Settings& settings, std::string apiChoice = "live");
    /// These two run once the managers and models exist.
    static void gameSetup();
    static void genericSetup();

    /// Hands the game data and the player's state to their owners. Without an init answer (LoadController::LOCAL_CACHE
    /// in its place) the player's state comes from the users file.
    static void loadData(const Value& gameData, const Value& initData);
    static void updateLevelsData(const Value& gameData);
    /// Hands the calls that an earlier run stored without sending them to the game-server client, before the start-up
    /// believes an answer that knows nothing of them. Offline, the users file is held in memory until the next
    /// loadData.
    static void mergeOffline();

    /// What the game-server client does when a batch has failed MAX_RETRIES times in a row: the server-error alert,
    /// with a retry when there is a callback, unless one is open already or the server is a developer's own.
    static void onCallRetryError(Action callback = {}, bool holdTillSuccess = true);

    /// Asks for leave to use the advertising identifier. Where the system has no such thing, neither action runs.
    static void authoriseIDFA(Action callback = {}, Action onFailCallback = {});

    /// A newcomer's first levels run on the small first-run atlas and bundle.
    static bool useFirstRunAtlas();
};

} // namespace lumbrook
