/*
 * Makes the managers and models, keeps them in order of creation and disposes of them in reverse.
 * Each object goes through map(), which records it in one list; the typed fields give direct
 * access, while the list serves disposal and lookup by class. Managers are made before models, and
 * callbacks that need a model look it up when they are called.
 */
#include "single/controller/InjectorMap.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/MobileStorageManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/service/ServiceCaller.h"
#include "single/ads/AdManager.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/EventsMap.h"
#include "single/controller/LoadController.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/controller/StatsController.h"
#include "single/controller/applesign/AppleSignInManager.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/GameApp.h"
#include "single/view/components/map/Map3.h"

#include <ranges>

namespace lumbrook {

void InjectorMap::create(GameApp& root) {
    createManagers(root);
    createModels();
}

void InjectorMap::dispose() {
    // This manager is not made through map(), so the loop below would not reach it.
    AppleSignInManager::disposeInstance();
    for (const Ref<Object>& instance : _created | std::views::reverse)
        instance->dispose();
    // Drops only the references of the list. The public fields keep theirs, so the objects are
    // released when those fields go.
    _created.clear();
}

// An object made without map() would be missed by both dispose() and find(). The caller assigns
// the field only after this returns, so while an object is being constructed its own field is
// still empty.
template <class T, class... Args>
Ref<T> InjectorMap::map(Args&&... args) {
    const Ref<T> instance = make<T>(std::forward<Args>(args)...);
    _created.push_back(instance);
    return instance;
}

void InjectorMap::createManagers(GameApp& root) {
    // A callback and not a value: the user model that it asks is made only in createModels(), and
    // the connection can change during play.
    const Callback<bool()> isServerDisabled(&root, [] { return Context::isUnidentified() || !Context::isOnline(); });

    assetsManager = map<AssetsManager>();
    assetsManager->setDrawnScale(std::string(Map3::SLICE_ATLASES), Map3::drawnScale());
    layersManager = map<LayersManager>(&root);
    screensManager = map<ScreensManager>(layersManager, &root, assetsManager, LayersManager::SCREENS_LAYER);
    popUpManager = map<PopUpManager>(layersManager, &root, LayersManager::PANELS_LAYER);
    storageManager = map<MobileStorageManager>(SetupMap::STORAGE_NAME);
    soundsManager = map<SoundsManager>();
    langManager = map<LangManager>();
    eventsMap = map<EventsMap>(&root);
    soundsMap = map<SoundsMap>();
    callsMap = map<CallsMap>();
    statsController = map<StatsController>(StatsController::DEFAULT_NAME);
    // The second object of this class. find<StatsController>() returns the first one made, so this
    // one is reached through its field.
    xPromoStatsController = map<StatsController>(StatsController::XPROMO_NAME);
    // The callbacks capture this reference by value and so keep the storage alive for as long as
    // they exist themselves.
    const Ref<StorageManager> storage = storageManager;
    serviceCaller =
        map<ServiceCaller>(Callback<UserStorageRecord*()>(&root, [storage] { return &storage->getUserData(); }),
                           Action(&root, [storage] { storage->flushData(); }), isServerDisabled, true);
    serviceCaller->followActiveUser(storageManager);
    loadController = map<LoadController>();
    adManager = map<AdManager>();
}

// The position in this sequence is part of the design: a new model belongs below those that it
// uses during its set-up.
void InjectorMap::createModels() {
    userModel = map<UserModel>();
    friendsModel = map<FriendsModel>();
    helpersModel = map<HelpersModel>();
    livesModel = map<LivesModel>();
    levelsModel = map<LevelsModel>();
    gameModel = map<GameModel>();
    profileModel = map<ProfileModel>();
    dailyBonusModel = map<DailyBonusModel>();
    tutorialsModel = map<TutorialsModel>();
    productsModel = map<ProductsModel>();
    crossPromotionModel = map<CrossPromotionModel>();
    dealsModel = map<DealsModel>();
    dailyQuestModel = map<DailyQuestModel>();
    treasureHuntModel = map<TreasureHuntModel>();
    treasureClimbModel = map<TreasureClimbModel>();
    chestsModel = map<ChestsModel>();
    keysModel = map<KeysModel>();
    tourneyModel = map<TourneyModel>();
}

} // namespace lumbrook
