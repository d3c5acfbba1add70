#pragma once

#include "core/managers/PopUpManager.h"
#include "core/ui/Alert.h"

namespace lumbrook {

/// The message box of PopUpManager::createAlert(): its title, message and row of standard buttons come in the
/// generic alert's record that it is opened with.
class GenericAlert : public Alert {
public:
    /// Its parts as the layout table and the language shown now give them: PopUpManager::GENERIC_ALERT.
    static GenericAlertParts describe();

    /// A button for each of Alert::Buttons set in `flags`, in the order OK, CANCEL, YES, NO, on the parts'
    /// texture with their labels and label style; a press reports it on this alert and closes the alert.
    std::vector<Ref<Button>> makeButtons(int flags);
};

} // namespace lumbrook
