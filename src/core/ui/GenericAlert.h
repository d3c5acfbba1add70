#pragma once

#include "core/managers/PopUpManager.h"
#include "core/ui/Alert.h"

namespace lumbrook {

/// The message box of PopUpManager::createAlert(): a title, a message and a row of standard buttons.
class GenericAlert : public Alert {
public:
    /// `buttons` combines Alert::Buttons.
    GenericAlert(std::string messageText, int buttons, std::string titleText);

    /// Its parts as the layout table and the language shown now give them: PopUpManager::GENERIC_ALERT.
    static GenericAlertParts describe();

protected:
    void createChildren() override;

private:
    void addButtons(const ViewBuilder& ui);

    int _buttons;
};

} // namespace lumbrook
