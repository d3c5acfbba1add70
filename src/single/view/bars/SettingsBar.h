#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class SettingsPanel;
struct TouchEvent;

/// A settings toggle for the stage's bottom left corner that opens and closes the older settings pop-up, one for the
/// whole game. No screen has one.
class SettingsBar : public Sprite {
public:
    bool isOpen() const;
    void open();
    void close();

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onToggle();
    void onStageTouch(const TouchEvent& event);

    /// The one settings pop-up that the bars share.
    static inline Weak<SettingsPanel> _panel;

    Ref<Button> _settingsButton;
};

} // namespace lumbrook
