#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Confirms a logout from the social network.
class LogoutAlert : public Alert {
protected:
    void createChildren() override;

private:
    void onLogout();
};

} // namespace lumbrook
