/*
 * Keeps one empty holder in the layer, made at set-up and replaced on every texture restore.
 */
#include "single/view/game/Frame.h"

#include "core/events/AssetEvent.h"
#include "core/managers/AssetsManager.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"

namespace lumbrook {

void Frame::setUp() {
    Sprite::setUp();
    _container = add<Sprite>();
    Context::assetsManager().on(AssetEvent::TEXTURES_RESTORED, this, &Frame::onTexturesRestored);
}

void Frame::onTexturesRestored() {
    rebuild();
    delayedCall(RESTORE_AGAIN, {this, &Frame::rebuild});
}

void Frame::rebuild() {
    // The old holder goes too, so a reference copied from container() earlier no longer points at
    // the live one.
    disposeChildren();
    _container = add<Sprite>();
}

} // namespace lumbrook
