#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;

/// One language of the language panel: its flag, its name and a check box.
class LocaleItem : public Sprite {
public:
    LocaleItem(std::string locale, std::string localeText)
        : _locale(std::move(locale)), _localeText(std::move(localeText)) {}

    const Ref<Button>& selectedButton() const { return _selectedButton; }

protected:
    void setUp() override;

private:
    void onPress();

    std::string _locale;
    std::string _localeText;
    Ref<Button> _selectedButton;
};

} // namespace lumbrook
