#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/EventDispatcher.h"
#include "single/controller/InjectorMap.h"

namespace lumbrook {

class Stage;

/// The CONFIG object of the game data: the switches and numbers that the server's content gives every feature, each
/// read by its owner under its key ("FULL_BIN_LEVEL", "KEYS", ...).
using GameConfig = Value;

/// The service locator: how any part of the game reaches the managers, the models and the global dispatcher.
/// GameApp owns the one instance. Until it exists only hasInstance(), config(), isOnline(), environment() and
/// registerEnvironment() may be called.
class Context {
public:
    static constexpr const char* WEB_ENVIRONMENT = "webEnvironment";
    static constexpr const char* MOBILE_ENVIRONMENT = "mobileEnvironment";

    /// Makes every manager and model, applies the tunables and starts the loading chain.
    explicit Context(GameApp& root);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Set after a guest has been merged into a social account; the map then centres on the highest level.
    static inline bool forceMapToMaxLevel = false;

    static bool hasInstance() { return _instance != nullptr; }
    /// The manager or model of that class, or else a new instance of it.
    template <class T>
    static Ref<T> instantiate() {
        if (Ref<T> mapped = instances().find<T>())
            return mapped;
        return make<T>();
    }
    static GameApp& root() { return _instance->_root; }
    static EventDispatcher& dispatcher();
    static Stage& stage();
    /// The device's own stage. On a desktop the window has one stage, which carries the display and the shell's
    /// events ("startApp", "exitApp") alike.
    static Stage& nativeStage() { return stage(); }

    /// The CONFIG object of the game data; absent until the data has been handed out.
    static const GameConfig& config();
    static void registerConfig(GameConfig config);
    /// The kind of runtime the game was started in; the shell registers it before anything else.
    static void registerEnvironment(std::string environment) { _environment = std::move(environment); }
    static const std::string& environment() { return _environment; }

    static AssetsManager& assetsManager() { return *instances().assetsManager; }
    static LayersManager& layersManager() { return *instances().layersManager; }
    static ScreensManager& screensManager() { return *instances().screensManager; }
    static PopUpManager& popUpManager() { return *instances().popUpManager; }
    static StorageManager& storageManager() { return *instances().storageManager; }
    static SoundsManager& soundsManager() { return *instances().soundsManager; }
    static LangManager& langManager() { return *instances().langManager; }
    static SoundsMap& soundsMap() { return *instances().soundsMap; }
    static CallsMap& callsMap() { return *instances().callsMap; }
    static StatsController& statsController() { return *instances().statsController; }
    static StatsController& xPromoStatsController() { return *instances().xPromoStatsController; }
    static ServiceCaller& serviceCaller() { return *instances().serviceCaller; }
    static LoadController& loadController() { return *instances().loadController; }
    static EventsMap& eventsMap() { return *instances().eventsMap; }
    static AdManager& adManager() { return *instances().adManager; }

    static UserModel& userModel() { return *instances().userModel; }
    static FriendsModel& friendsModel() { return *instances().friendsModel; }
    static HelpersModel& helpersModel() { return *instances().helpersModel; }
    static LivesModel& livesModel() { return *instances().livesModel; }
    static LevelsModel& levelsModel() { return *instances().levelsModel; }
    static GameModel& gameModel() { return *instances().gameModel; }
    static ProfileModel& profileModel() { return *instances().profileModel; }
    static DailyBonusModel& dailyBonusModel() { return *instances().dailyBonusModel; }
    static TutorialsModel& tutorialsModel() { return *instances().tutorialsModel; }
    static ProductsModel& productsModel() { return *instances().productsModel; }
    static CrossPromotionModel& crossPromotionModel() { return *instances().crossPromotionModel; }
    static DealsModel& dealsModel() { return *instances().dealsModel; }
    static DailyQuestModel& dailyQuestModel() { return *instances().dailyQuestModel; }
    static TreasureHuntModel& treasureHuntModel() { return *instances().treasureHuntModel; }
    static TreasureClimbModel& treasureClimbModel() { return *instances().treasureClimbModel; }
    static ChestsModel& chestsModel() { return *instances().chestsModel; }
    static KeysModel& keysModel() { return *instances().keysModel; }
    static TourneyModel& tourneyModel() { return *instances().tourneyModel; }

    /// The player has no account on the server yet.
    static bool isUnidentified();
    static bool getIsUnidentified() { return isUnidentified(); }
    static bool isRegisteredGuest();
    static bool isFBConnected();
    static bool isOnline();
    static bool isTablet();
    /// By the diagonal of the whole screen. The layout goes by isTablet(), which has a rule of its own.
    static bool isPhone();
    static bool isLandscape();
    /// Whether the device's stage covers the whole display. Changing it also closes the tutorial on show.
    static bool fullscreen();
    static void setFullscreen(bool isFull);
    /// The game always runs as the phone application, also on a tablet.
    static constexpr bool isMobile() { return true; }

private:
    static const InjectorMap& instances() { return _instance->_instances; }

    static inline Context* _instance = nullptr;
    static inline std::string _environment;

    GameApp& _root;
    InjectorMap _instances;
    GameConfig _config;
};

} // namespace lumbrook
