/*
 * Keeps the start object and the shown flag, ends the screen's scope on hiding, and by default
 * names no assets.
 */
#include "core/ui/Screen.h"

#include "platform/tween/Tween.h"

namespace lumbrook {

void Screen::show(const InitObj& startObj) {
    initObj = startObj;
    _isShown = true;
}

void Screen::hide() {
    _isShown = false;
    endScope(this);
}

std::vector<std::string> Screen::getRequiredAssets(const InitObj&) {
    return {};
}

std::vector<std::string> Screen::getAssetsToUnload() {
    return {};
}

} // namespace lumbrook
