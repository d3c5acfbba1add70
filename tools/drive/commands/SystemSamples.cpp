/*
 * Supplies fixed data with which `show` opens the system alerts and the panel for other games. The
 * samples only fill in a record each and neither read nor change the models.
 */
#include "drive/commands/Samples.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/model/vos/ServerErrorData.h"
#include "single/view/alerts/system/IDFAConsentAlert.h"
#include "single/view/alerts/system/UpdateAppAlert.h"

namespace lumbrook::drive {

namespace {

const Sample SERVER_ERROR("serverErrorAlert",
                          [](Driver&) { return ServerErrorData{.error = "alert_serverError_gameData"}; });

const Sample PURCHASE_ERROR("serverErrorAlert:purchase", [](Driver&) {
    // The number travels apart from the error's name, in the list of parameters, which the plain
    // sample leaves at its default.
    return ServerErrorData{.error = "alert_serverError_purchase", .errorParams = {9003}};
});

const Sample TRACKING_NOTICE("IDFAConsentAlert:notice", [](Driver&) { return IDFAConsentAlert::Data{.fyi = true}; });

const Sample FORCED_UPDATE("updateAppAlert:forced",
                           [](Driver&) { return UpdateAppAlert::Data{UpdateAppAlert::FORCED_UPDATE_TYPE}; });

const Sample NOTICE("updateAppAlert:notification", [](Driver&) {
    // A notification brings three texts of its own, while the forced update passes its type alone.
    return UpdateAppAlert::Data{UpdateAppAlert::NOTIFICATION_TYPE,
                                {"Spring is here", "The frogs are back by the brook.", "button_ok"}};
});

// The three samples for this panel differ only in this word.
const Sample MORE_GAMES("crossPromotionPanel", [](Driver&) { return CrossPromotionData{"more_games"}; });
const Sample OUT_OF_LIVES("crossPromotionPanel:lives", [](Driver&) { return CrossPromotionData{"out_of_lives"}; });
const Sample NO_GAMES("crossPromotionPanel:empty", [](Driver&) { return CrossPromotionData{"overlay"}; });

} // namespace

} // namespace lumbrook::drive
