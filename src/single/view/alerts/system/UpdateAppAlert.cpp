/*
 * Shows one of three update messages, chosen by the type in the start object: forced, recommended,
 * or a notice that brings its own texts and address. The first two lead to the store of the
 * current platform. The forced one has no button that closes it, while those of the other two
 * close the alert.
 */
#include "single/view/alerts/system/UpdateAppAlert.h"

#include "core/managers/LangManager.h"
#include "core/utils/DisplayUtil.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"

namespace lumbrook {

namespace {

/// Empty on a platform without a store.
std::string storeAddress() {
    // Maps the platform to the name of a config entry, not to the address itself, which is read
    // from the config on each call.
    const std::map<std::string, const char*> keys{{DisplayUtil::IOS_SYSTEM, "APPLE_STORE_URL"},
                                                  {DisplayUtil::ANDROID_SYSTEM, "GOOGLE_STORE_URL"},
                                                  {DisplayUtil::AMAZON_SYSTEM, "AMAZON_STORE_URL"}};
    const auto found = keys.find(DisplayUtil::getPlatform());
    return found == keys.end() ? "" : Context::config()[found->second].toText();
}

// An empty address is ignored, so on a platform without a store the button opens nothing.
void open(const std::string& address) {
    if (!address.empty())
        Context::callsMap().gotoURL(address);
}

// A notice may carry either a language key or finished text. A known key is translated; anything
// else is shown as it stands.
std::string textOrKey(const std::string& text) {
    return Context::langManager().hasKey(text) ? lang(text) : text;
}

} // namespace

void UpdateAppAlert::createChildren() {
    const auto [type, notice] = initObj.get<Data>();
    // The server-error alert's frame, under this alert's own texts and buttons.
    support = ViewBuilder(this, "ServerErrorAlert").image("support", "panels/alertSupport");
    // Its action calls open() alone, so the alert is still there when the player comes back from
    // the store.
    if (type == FORCED_UPDATE_TYPE) {
        createFrame("UpdateAppAlert", lang("alert_updateApp_forced_title"), lang("alert_updateApp_forced_body"))
            .button("updateButton", "panels/playOnButton", {this, [] { open(storeAddress()); }}, lang("button_update"));
    } else if (type == RECOMMENDED_UPDATE_TYPE) {
        const auto ui =
            createFrame("UpdateAppAlert", lang("alert_updateApp_soft_title"), lang("alert_updateApp_soft_body"));
        ui.button("softUpdateButton", "panels/playOnButton", openAndClose(storeAddress()), lang("button_update"));
        ui.button("laterButton", "panels/inviteAllButton", closeAction(), lang("button_skipUpdate"));
    } else {
        createFrame("UpdateAppAlert", textOrKey(notice.title), textOrKey(notice.message))
            .button("updateButton", "panels/playOnButton", openAndClose(notice.url), textOrKey(notice.button));
    }
    Alert::createChildren();
}

// The address is taken by value and moved into the action, which runs long after this call has
// returned. With an empty one the button merely closes the alert.
Action UpdateAppAlert::openAndClose(std::string address) {
    return {this, [this, address = std::move(address)] {
                open(address);
                close();
            }};
}

} // namespace lumbrook
