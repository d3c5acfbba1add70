#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Explains why the full social login needs leave to track, and asks the system for it.
class IDFAConsentAlert : public Alert {
public:
    /// The start object. With `fyi` the alert only says how to change a refusal.
    struct Data {
        bool fyi = false;
    };

protected:
    void createChildren() override;

private:
    void onConsent();
};

} // namespace lumbrook
