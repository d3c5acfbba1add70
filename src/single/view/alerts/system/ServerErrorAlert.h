#pragma once

#include "core/ui/Alert.h"
#include "single/model/vos/ServerErrorData.h"

namespace lumbrook {

struct ServiceEvent;

/// Reports a failure that the player has to acknowledge; its button can retry the work or end the application.
/// It is opened with a ServerErrorData.
class ServerErrorAlert : public Alert {
public:
    static constexpr const char* SIMPLE_ERROR = "simpleError";
    static constexpr const char* FATAL_ERROR = "fatalError";

    /// Opens one, unless one is open already.
    static void openOnce(ServerErrorData data);

    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void onResponse(const ServiceEvent& event);

    ServerErrorData _data;
    Ref<Button> _okButton;
};

} // namespace lumbrook
