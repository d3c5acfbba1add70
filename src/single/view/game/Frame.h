#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Duration.h"

namespace lumbrook {

/// The layer above the launcher that carries what falls: bubbles dropped from the board keep their place on the
/// screen as they move here, and the finale's shots fly from here into the pots.
///
/// When the textures come back after the graphics context was lost, what falls is thrown away and the layer starts
/// again empty, at once and once more a while later; the pots' check then forgets what went.
class Frame : public Sprite {
public:
    static constexpr Duration RESTORE_AGAIN = milliseconds(5000);

    /// The empty holder that the layer starts with, and starts with again after a restore.
    const Ref<Sprite>& container() const { return _container; }

protected:
    void setUp() override;

private:
    void onTexturesRestored();
    void rebuild();

    Ref<Sprite> _container;
};

} // namespace lumbrook
