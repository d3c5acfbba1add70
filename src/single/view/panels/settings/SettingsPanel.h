#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// The older settings: sound, music, help, the language and the ways out, in one pop-up. Only the settings bar opens
/// it, and no screen has one.
class SettingsPanel : public Panel {
public:
    /// Sent on the panel once one of its buttons has done what it does, other than the sound and music toggles.
    static constexpr EventType<Event> SELECT{"select"};

    /// Whether it has the language button.
    static inline bool ENABLE_LOCALES = true;

protected:
    void createChildren() override;

private:
    /// An action that does something and then tells that a choice was made.
    Action thenSelect(void (*work)());

    Ref<Button> _soundButton;
    Ref<Button> _musicButton;
    Ref<Button> _helpButton;
    Ref<Button> _localeButton;
    Ref<Button> _exitButton;
    Ref<Button> _backButton;
    Ref<Button> _logOutButton;
};

} // namespace lumbrook
