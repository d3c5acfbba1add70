#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class CurrentLevelBar;

/// The cog in a screen's bottom left corner, which fans out the settings and pauses a running level meanwhile.
/// It is a part of its screen, not a pop-up.
class SettingsPanel2 : public Panel {
public:
    // Which buttons the fan has.
    static inline bool ENABLE_HELP = true;
    static inline bool ENABLE_LOCALES = true; // Outside a level.
    /// A phone has no full-screen button, so there is none to switch on.
    static inline bool ENABLE_FULL_SCREEN = false;

    /// Builds one on top of a screen, at the stage's bottom left corner.
    static Ref<SettingsPanel2> addTo(Sprite& screen);

    /// Locks the ways out of a level. They stay locked until the player has won one.
    void lockExit(bool lock = true);
    /// Shows the level's number while the fan is open.
    void addCurrentLevelBar();
    /// Opens a mail to the support, with the player and the device in its subject.
    static void contactUs(std::string_view userName, std::string_view userId);

    Ref<Button> settingsButton;

protected:
    void createChildren() override;
    void onDispose() override;

private:
    struct FanButton {
        Ref<Button> button;
        Point openPosition;
    };

    void createButtons(const ViewBuilder& ui);
    void createLocaleButton(const ViewBuilder& ui);
    Ref<Button> fanButton(Ref<Button> button, std::string_view toolTipKey);
    void createPrivacyButton(const ViewBuilder& ui);
    void createVersionText(const ViewBuilder& ui);
    double versionX() const;
    void subscribe();
    void updateButtons();

    void openFan();
    /// A close request: folds an open fan, and does nothing to a closed one.
    void closeFan();
    void foldFan();
    void showFooter(bool shown);
    Point parkedPosition() const;

    /// An action that closes the fan after doing something.
    Action thenCloseFan(void (*work)());
    void onExit();
    void onLocaleChange();

    bool _isInGame = false;
    std::vector<FanButton> _buttons;
    Ref<Button> _musicButton;
    Ref<Button> _soundButton;
    Ref<Button> _helpButton;
    Ref<Button> _localeButton;
    Ref<Image> _localeFlag;
    Ref<Button> _logOutButton;
    Ref<Button> _exitButton;
    Ref<Button> _backButton;
    Ref<Button> _privacyPolicyButton;
    Ref<TextField> _tfVersion;
    Ref<CurrentLevelBar> _currentLevelBar;
    Ref<DisplayObject> _disabler;
};

} // namespace lumbrook
