#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Image;

/// One reel of the slot machine: three symbols in a window, the middle one being the result. Its origin is the top
/// left of the middle symbol.
class SlotsReel : public Sprite {
public:
    static constexpr int NORMAL_SYMBOLS = 9;
    static constexpr int JACKPOT_SYMBOLS = 10;

    SlotsReel(int index, bool isJackpot) : _index(index), _isJackpot(isJackpot) {}

    int symbolsNo() const { return _isJackpot ? JACKPOT_SYMBOLS : NORMAL_SYMBOLS; }
    /// Spins until it shows `resultSymbol` in the middle, then calls `onComplete`.
    void spin(int resultSymbol, Action onComplete = {});
    int result() const { return _result; }

protected:
    void setUp() override;

private:
    void startStrip();
    void stop();
    void show(int top, int middle, int bottom);
    int randomSymbolBut(std::initializer_list<int> taken) const;

    int _index;
    bool _isJackpot;
    double _symbolHeight = 0;
    std::vector<Ref<Image>> _symbols; // Top, middle, bottom.
    Ref<Image> _strip;
    int _result = 0;
    Action _onComplete;
};

} // namespace lumbrook
