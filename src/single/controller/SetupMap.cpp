#include "single/controller/SetupMap.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/service/ServiceCaller.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/services/Services.h"
#include "platform/services/TrackingService.h"
#include "single/controller/Context.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/view/alerts/ServerErrorAlert.h"

namespace lumbrook {

namespace {

constexpr int FIRST_RUN_LEVELS = 5;
constexpr double NOTCHED_SCREEN_RATIO = 0.5;
constexpr int NOTCH_HEIGHT = 50;

void onCallRetryError(const Action& retry) {
    ServerErrorAlert::openOnce({.type = retry ? ServerErrorData::Type::SimpleError : ServerErrorData::Type::FatalError,
                                .error = "alert_serverError_service",
                                .callback = retry,
                                .holdTillSuccess = true});
}

void setUpWidgets() {
    //WIDGETS
}

} // namespace

void SetupMap::basicSetup(const Settings& settings) {
    SETTINGS = settings;
    CONTACT_US_MAIL = settings.supportMail;
    REMOTE_BASE_PATH = settings.contentPath;
    AssetsManager::BASE_PATH = ".";
    ServiceCaller::API_PATH = settings.apiPath;
    ServiceCaller::KEY = settings.signingKey;
    ServiceCaller::CIPHER_KEY = settings.cipherKey;
}

void SetupMap::gameSetup() {
    UserModel::LOCKS_CURRENCY = UserModel::COINS_CURRENCY;
    UserModel::RATE_GAME_CURRENCY = UserModel::COINS_CURRENCY;
    LivesModel::ENABLE_LOCAL_NOTIFICATIONS = true;
    if (DisplayUtil::getPlatform() == "iOS" && AlignUtil::screenRatio() < NOTCHED_SCREEN_RATIO)
        TOP_OFFSET = NOTCH_HEIGHT;
}

void SetupMap::genericSetup() {
    ServiceCaller::showCallbackError = {&Context::dispatcher(), &onCallRetryError};
    setUpWidgets();
}

void SetupMap::authoriseIDFA(Action callback, Action onFailCallback) {
    const Ref<TrackingService> tracking = services().tracking;
    if (!tracking)
        return;
    const auto keepIdentifier = [](const AdvertisingIdentifier& identifier) {
        IDFA_ADID = identifier.id;
        IDFA_LIMIT_AD_TRACKING_ENABLED = identifier.isLimitAdTracking;
    };
    tracking->requestAuthorisation({tracking, [=, service = tracking.get()](const std::string& status) {
                                        IDFA_STATUS = status;
                                        if (status != TrackingService::AUTHORISED)
                                            return onFailCallback();
                                        service->requestIdentifier({service, keepIdentifier});
                                        callback();
                                    }});
}

bool SetupMap::useFirstRunAtlas() {
    return FIRST_SESSION && Context::userModel().maxCompletedLevel() < FIRST_RUN_LEVELS;
}

} // namespace lumbrook
