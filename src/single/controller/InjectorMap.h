#pragma once

#include "platform/runtime/Object.h"

#include <memory>
#include <vector>

namespace lumbrook {

class AdManager;
class AssetsManager;
class CallsMap;
class ChestsModel;
class CrossPromotionModel;
class DailyBonusModel;
class DailyQuestModel;
class DealsModel;
class EventsMap;
class FriendsModel;
class GameApp;
class GameModel;
class HelpersModel;
class KeysModel;
class LangManager;
class LayersManager;
class LevelsModel;
class LivesModel;
class LoadController;
class PopUpManager;
class ProductsModel;
class ProfileModel;
class ScreensManager;
class ServiceCaller;
class SoundsManager;
class SoundsMap;
class StatsController;
class StorageManager;
class TourneyModel;
class TreasureClimbModel;
class TreasureHuntModel;
class TutorialsModel;
class UserModel;

/// The one instance of every manager and model. They are made in the order listed, and while one is being set up it
/// may use only those above it.
class InjectorMap {
public:
    void create(GameApp& root);
    /// Disposes of everything, the newest first.
    void dispose();
    /// The first instance made of that class or one derived from it; null when there is none.
    template <class T>
    Ref<T> find() const {
        for (const Ref<Object>& instance : _created) {
            if (auto found = std::dynamic_pointer_cast<T>(instance))
                return found;
        }
        return nullptr;
    }

    Ref<AssetsManager> assetsManager;
    Ref<LayersManager> layersManager;
    Ref<ScreensManager> screensManager;
    Ref<PopUpManager> popUpManager;
    Ref<StorageManager> storageManager;
    Ref<SoundsManager> soundsManager;
    Ref<LangManager> langManager;
    Ref<EventsMap> eventsMap;
    Ref<SoundsMap> soundsMap;
    Ref<CallsMap> callsMap;
    Ref<StatsController> statsController;
    Ref<StatsController> xPromoStatsController;
    Ref<ServiceCaller> serviceCaller;
    Ref<LoadController> loadController;
    Ref<AdManager> adManager;

    Ref<UserModel> userModel;
    Ref<FriendsModel> friendsModel;
    Ref<HelpersModel> helpersModel;
    Ref<LivesModel> livesModel;
    Ref<LevelsModel> levelsModel;
    Ref<GameModel> gameModel;
    Ref<ProfileModel> profileModel;
    Ref<DailyBonusModel> dailyBonusModel;
    Ref<TutorialsModel> tutorialsModel;
    Ref<ProductsModel> productsModel;
    Ref<CrossPromotionModel> crossPromotionModel;
    Ref<DealsModel> dealsModel;
    Ref<DailyQuestModel> dailyQuestModel;
    Ref<TreasureHuntModel> treasureHuntModel;
    Ref<TreasureClimbModel> treasureClimbModel;
    Ref<ChestsModel> chestsModel;
    Ref<KeysModel> keysModel;
    Ref<TourneyModel> tourneyModel;

private:
    void createManagers(GameApp& root);
    void createModels();
    template <class T, class... Args>
    Ref<T> map(Args&&... args);

    std::vector<Ref<Object>> _created;
};

} // namespace lumbrook
