#pragma once

#include "core/ui/Alert.h"
#include "platform/data/Record.h"

namespace lumbrook {

/// Tells of a newer version of the game, or shows a notice from the server.
class UpdateAppAlert : public Alert {
public:
    enum Type { FORCED_UPDATE_TYPE, RECOMMENDED_UPDATE_TYPE, NOTIFICATION_TYPE };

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
        Type type = RECOMMENDED_UPDATE_TYPE;
        Notification notification;
    };

protected:
    void createChildren() override;

private:
    Action openAndClose(std::string address);
};

} // namespace lumbrook
