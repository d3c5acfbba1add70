#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class Group;
class RadioGroup;

/// Lets the player choose the language. Closing it, in any way, applies the choice.
class LocalesPanel : public Panel {
public:
    /// The start object. From the start screen a new guest goes on into level 1.
    struct Data {
        bool fromStartScreen = false;
    };

    /// In the order of the names in the text "panel_locales".
    static constexpr std::array SUPPORTED_LOCALES{"en", "es", "de", "fr", "nl", "it", "pt", "tr", "el", "sv", "nb"};

    void close(Action onClose = {}) override;

protected:
    void createChildren() override;
    void onDispose() override;

private:
    Ref<Group> _localesGroup;
    Ref<RadioGroup> _localesRadio;
    Ref<Button> _selectButton;
};

} // namespace lumbrook
