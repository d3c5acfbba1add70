#pragma once

#include "core/ui/Alert.h"
#include "platform/data/Record.h"

namespace lumbrook {

/// Tells of a newer version of the game, or shows a notice from the server.
class UpdateAppAlert : public Alert {
public:
    static constexpr const char* FORCED_UPDATE_TYPE = "forcedUpdate";
    static constexpr const char* RECOMMENDED_UPDATE_TYPE = "recommendedUpdate";
    static constexpr const char* NOTIFICATION_TYPE = "notification";

    /// Keys of texts, or the texts themselves, and an optional address.
    struct Notification {
        std::string title;
        std::string message;
        std::string button;
        std::string url;
        RECORD_FIELDS(title, message, button, url)
    };

    /// The start object.
    struct Data {
        std::string type = RECOMMENDED_UPDATE_TYPE; // One of the three types above.
        Notification notification;
    };

protected:
    void createChildren() override;

private:
    Action openAndClose(std::string address);
};

} // namespace lumbrook
