/*
 * Registers the mobile environment before the base set-up runs, and while preloading is needed
 * puts a splash picture on the stage, keeping the loaded picture for later calls.
 */
#include "Quillfern.h"

#include "platform/data/Files.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"

namespace lumbrook {

void Quillfern::init() {
    Context::registerEnvironment(Context::MOBILE_ENVIRONMENT);
    GameBase::init();
}

void Quillfern::showPreloading() {
    if (!_preloadingNeeded)
        return;
    if (!_preloading)
        _preloading = Texture::fromFile(services().files->package.locate(SplashScreen));
    currentStage().splash = _preloading;
}

} // namespace lumbrook
