/*
 * Builds the pop-up's buttons and decides from the current screen which of them show. The two
 * toggles only send an event through the shared dispatcher, while the other buttons go through
 * thenSelect(), which does the work and then reports SELECT on the panel. The screen is looked at
 * once, during building.
 */
#include "single/view/panels/settings/SettingsPanel.h"

#include "core/events/SoundEvent.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SoundsMap.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"

namespace lumbrook {

void SettingsPanel::createChildren() {
    const ViewBuilder ui(this, "SettingsPanel");
    const auto send = [this](EventType<SoundEvent> type) {
        return Action(this, [type] { Context::dispatcher().dispatch(type); });
    };
    _soundButton =
        ui.toggle("soundButton", "panels/soundOffButton", "panels/soundOnButton", send(SoundEvent::TOGGLE_SOUNDS));
    // The toggle starts from the real sound state, since it would otherwise show its default until
    // the first press.
    _soundButton->setSelected(Context::soundsMap().soundsActive());
    _musicButton =
        ui.toggle("musicButton", "panels/musicOffButton", "panels/musicOnButton", send(SoundEvent::TOGGLE_MUSIC));
    _musicButton->setSelected(Context::soundsMap().musicActive());
    _helpButton =
        ui.button("helpButton", "panels/helpButton", thenSelect([] {
                      Context::callsMap().contactUs(Context::userModel().username(), Context::userModel().userId());
                  }));
    if (ENABLE_LOCALES)
        _localeButton = ui.button("localeButton", "panels/localeButton",
                                  thenSelect([] { openPanel(OpenPanelEvent::LOCALES_PANEL); }));

    const std::string& screen = Context::screensManager().currentScreenName();
    // The exit shows in a level, the way back on the map, and the log-out everywhere but in a
    // level. On the map, for example, both the back and the log-out button are visible.
    _exitButton = ui.button("exitButton", "panels/exitButton", thenSelect([] {
                                Context::gameModel().pauseGame();
                                openAlert(OpenAlertEvent::EXIT_GAME_ALERT);
                            }));
    _exitButton->visible = screen == GameApp::GAME_SCREEN;
    _backButton = ui.button("backButton", "panels/backButton", thenSelect([] { changeScreen(GameApp::START_SCREEN); }));
    _backButton->visible = screen == GameApp::MAP_SCREEN;
    _logOutButton =
        ui.button("logOutButton", "panels/logOutButton", thenSelect([] { openAlert(OpenAlertEvent::LOGOUT_ALERT); }));
    _logOutButton->visible = screen != GameApp::GAME_SCREEN;
    announceContentReady();
}

// The work runs before SELECT is sent, so a listener that closes the panel in answer does so after
// the work is done. The plain function pointer admits only lambdas without captures.
Action SettingsPanel::thenSelect(void (*work)()) {
    return {this, [this, work] {
                work();
                dispatch(SELECT);
            }};
}

} // namespace lumbrook
