#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Invites the player to connect to the social network, when a share needs it.
class ConnectAlert : public Alert {
protected:
    void createChildren() override;

private:
    void onConnect();
};

} // namespace lumbrook
