#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Explains the map's offline sign.
class OfflineAlert : public Alert {
protected:
    void createChildren() override;
};

} // namespace lumbrook
