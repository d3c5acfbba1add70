#include "Quillfern.h"

#include "platform/data/Files.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/services/Services.h"

namespace lumbrook {

void Quillfern::showPreloading() {
    currentStage().splash = Texture::fromFile(services().files->package.locate("/assets/graphics/splash.jpg"));
}

} // namespace lumbrook
