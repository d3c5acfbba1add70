/*
 * Opens and closes a settings pop-up with a toggle button and keeps the button's selected look in
 * step with it. While the pop-up is open, touches are heard on the whole stage, so that one
 * outside both the pop-up and the button closes it. The pop-up is held weakly in a static that all
 * instances share, and whether it still exists is the open state.
 */
#include "single/view/bars/SettingsBar.h"

#include "core/events/PanelEvent.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "single/controller/Context.h"
#include "single/view/panels/settings/SettingsPanel.h"

namespace lumbrook {

namespace {

/// The pop-up grows out of the stage's bottom left corner.
constexpr PanelTransition GROW{{.scale = 0}};

} // namespace

void SettingsBar::setUp() {
    Sprite::setUp();
    name = "settingsBar";
    _settingsButton = addChild(Button::createToggleButton(ViewBuilder::texture("panels/settingsButton"),
                                                          ViewBuilder::texture("panels/settingsButtonOpen"),
                                                          {this, &SettingsBar::onToggle}));
    _settingsButton->name = "settingsBarButton";
}

bool SettingsBar::isOpen() const {
    return !_panel.expired();
}

void SettingsBar::onToggle() {
    // The selected state is read as the one now wanted: selected opens, unselected closes.
    _settingsButton->isSelected() ? open() : close();
}

void SettingsBar::open() {
    // Set before the early return, so that a direct call leaves the button looking open even if
    // the pop-up was up already.
    _settingsButton->setSelected(true);
    if (isOpen())
        return;
    const auto panel = Context::popUpManager().createPanel<SettingsPanel>(
        {.id = "settingsPanel",
         .transition = GROW,
         .offsets = Point{0, static_cast<double>(AlignUtil::STAGE_HEIGHT)},
         .centerOnScreen = false,
         .fitToScreen = false,
         .lockBackground = false});
    _panel = panel;
    panel->on(SettingsPanel::SELECT, this, &SettingsBar::close);
    panel->on(PanelEvent::ON_CLOSE, this, [this] {
        _settingsButton->setSelected(false);
        Context::stage().off(TouchEvent::TOUCH, this);
    });
    Context::stage().on(TouchEvent::TOUCH, this, &SettingsBar::onStageTouch);
}

void SettingsBar::close() {
    _settingsButton->setSelected(false);
    Context::stage().off(TouchEvent::TOUCH, this);
    if (const auto panel = _panel.lock())
        panel->close();
    // Dropped at once, so that isOpen() turns false even if something else still holds the closing
    // panel.
    _panel.reset();
}

// A touch that begins outside the pop-up and its toggle closes the pop-up.
void SettingsBar::onStageTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase != TouchPhase::Began || !touch.target)
        return;
    const auto panel = _panel.lock();
    if (touch.isTouching(_settingsButton) || (panel && touch.isTouching(panel)))
        return;
    close();
}

void SettingsBar::onDispose() {
    Context::stage().off(TouchEvent::TOUCH, this);
    Sprite::onDispose();
}

} // namespace lumbrook
