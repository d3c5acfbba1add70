#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class TextField;

/// A badge with a number, which shows while that is above 0.
class GiftsNotification : public Sprite {
public:
    /// With `listenForGiftEvents` it counts the gifts that are waiting; otherwise its owner sets the value.
    explicit GiftsNotification(bool listenForGiftEvents = true) : _countsGifts(listenForGiftEvents) {}

    void setValue(int value);

protected:
    void setUp() override;

private:
    bool _countsGifts;
    Ref<TextField> _txtGifts;
};

} // namespace lumbrook
