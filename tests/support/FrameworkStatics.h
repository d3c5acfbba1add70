/*
 * Hands the static settings of the framework to a KeptStatics that the caller supplies, one group
 * of classes after another. These variables are shared by the whole process, so a value changed in
 * one test would otherwise still be there for the next. The list is written by hand: a static that
 * is missing from it is not covered, so a new switch has to be added here too.
 */
#pragma once

#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/ui/Button.h"
#include "core/ui/CustomCursor.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/Panel.h"
#include "core/ui/ToolTip.h"
#include "core/ui/TouchSheet.h"
#include "core/ui/TweenedTextField.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/LogUtil.h"
#include "platform/display/TextField.h"
#include "support/KeptStatics.h"

namespace lumbrook {

/// Keeps every switch of the framework: the stage's size, the layout, the managers that panels and buttons find, the
/// registered bitmap fonts, and the tunings of widgets, loading and the server caller.
inline void keepFrameworkStatics(KeptStatics& kept) {
    kept.keep(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT, AlignUtil::FLY_PATH_DURATION,
              AlignUtil::ROUND_COORDINATES);
    // Panels share these two managers, so one that a test sets here is also what the panels of a
    // later test would find.
    kept.keep(LayoutManager::LAYOUT_DATA, Panel::ASSETS_MANAGER, Panel::LANG_MANAGER, Panel::PANEL_FADE_TIME,
              Panel::PANEL_SLIDE_TIME, Panel::PANEL_FADE_EASING, Panel::PANEL_SLIDE_IN_EASING,
              Panel::PANEL_SLIDE_IN_EASING_PARAMS, Panel::PANEL_SLIDE_OUT_EASING, Panel::PANEL_SLIDE_OUT_EASING_PARAMS);
    kept.keep(PopUpManager::BACKGROUND_SCREEN_COLOR, PopUpManager::BACKGROUND_SCREEN_ALPHA,
              PopUpManager::PANEL_OPEN_SOUND, PopUpManager::PANEL_CLOSE_SOUND, PopUpManager::SOUND_VOLUME,
              PopUpManager::SOUNDS_MANAGER, PopUpManager::GENERIC_ALERT, PopUpManager::TRANSITION_DURATION,
              PopUpManager::SLIDE_STAGE);
    // Screen has no include of its own above and comes in through one of the other headers, so
    // removing an include that looks unused can break this line.
    kept.keep(ScreensManager::DISPLAY_MODE, ScreensManager::LOADING_POLICY, StorageManager::UNIDENTIFIED_ACCOUNT,
              Screen::SCREEN_FADE_TIME);
    kept.keep(AssetsManager::BASE_PATH, AssetsManager::GRAPHICS_REV, AssetsManager::DATA_REV,
              AssetsManager::EXPERIMENT_DATA_REV, SoundsManager::SOUNDS_REV);
    kept.keep(Button::DEFAULT_SOUND, Button::DEFAULT_SOUNDS_MANAGER, Button::DEFAULT_STYLE, Button::MAX_DRAG_DIST,
              Button::DEFAULT_EFFECT, CustomCursor::CURSORS_LAYER, LinearProgress::TWEEN_DURATION,
              ToolTip::DEFAULT_PADDING, ToolTip::DEFAULT_PARENT, ToolTip::DEFAULT_ALIGN, ToolTip::DEFAULT_OFFSET,
              TweenedTextField::VARIABLE_TWEEN_DURATION, TweenedTextField::FIXED_TWEEN_DURATION);
    kept.keep(ToolTip::TOOLTIP_FADE_TIME, ToolTip::TOOLTIP_DELAY, ToolTip::TOOLTIP_FADE_EASING);
    // TouchSheet has its own ROUND_COORDINATES, separate from the one in AlignUtil, so both have
    // to be listed.
    kept.keep(TouchSheet::MIN_DRAG_DISTANCE, TouchSheet::MIN_THROW_DISTANCE, TouchSheet::THROW_INERTIA_DELAY,
              TouchSheet::ROUND_COORDINATES);
    kept.keep(ServiceCaller::API_PATH, ServiceCaller::ROUTER_FILE, ServiceCaller::BATCH_ENDPOINT, ServiceCaller::KEY,
              ServiceCaller::SERVER_KEY, ServiceCaller::CIPHER_KEY, ServiceCaller::USE_SIGNATURE,
              ServiceCaller::USE_MESSAGE_ID, ServiceCaller::USE_CIPHER, ServiceCaller::MAX_RETRIES,
              ServiceCaller::RETRY_TIMEOUT, ServiceCaller::showCallbackError, ServiceCaller::API_DEBUG_PATH);
    kept.keep(LogUtil::REMOTE_LOGGING, LogUtil::REMOTE_LOGGING_ENDPOINT, LogUtil::REMOTE_ERRORS_FILTER);
    kept.keep(LogUtil::CONSOLE_LOGGING, LogUtil::BROWSER_CONSOLE_LOGGING, OnScreenLogger::enabled);
    // The fonts are reached through a call, not a variable. This covers the registered fonts only
    // as long as the call gives access to the registry itself and not to a copy.
    kept.keep(DisplayUtil::PLATFORM_FORCED, TextField::bitmapFonts());
}

} // namespace lumbrook
