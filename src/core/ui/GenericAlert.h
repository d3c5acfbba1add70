#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// The message box of PopUpManager::createAlert(): a title, a message and a row of standard buttons.
class GenericAlert : public Alert {
public:
    /// `buttons` combines Alert::Buttons.
    GenericAlert(std::string messageText, int buttons, std::string titleText);

protected:
    void createChildren() override;

private:
    void addButtons(const ViewBuilder& ui);

    int _buttons;
};

} // namespace lumbrook
