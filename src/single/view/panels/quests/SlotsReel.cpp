/*
 * Animates a reel in three timed steps: spin nudges the resting symbols, startStrip hides them and
 * runs a strip image through the window, and stop brings them back with the result in the middle.
 * The result is known before the motion starts; the symbols above and below it are random.
 */
#include "single/view/panels/quests/SlotsReel.h"

#include "core/managers/LayoutManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/MathUtil.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr double NUDGE = 10; // Units that the symbols dip before a spin and rise after it.
constexpr Duration NUDGE_DOWN = seconds(0.1);
constexpr Duration NUDGE_UP = seconds(0.2);
constexpr Duration STRIP_RUN = seconds(0.3);
constexpr int EXTRA_RUNS = 7; // Each reel runs once more than the one before it.
constexpr int SPIN_LOOPS = 100;

Ref<Texture> symbolTexture(int symbol) {
    return ViewBuilder::texture("slots/symbol" + std::to_string(symbol));
}

} // namespace

void SlotsReel::setUp() {
    Sprite::setUp();
    name = "reel" + std::to_string(_index);
    touchable = false;
    _symbolHeight = LayoutManager::ask("Slots.symbols.height").toNumber();
    const double width = LayoutManager::ask("Slots.symbols.width").toNumber();
    for (int row = 0; row < 3; ++row) {
        const auto symbol = add<Image>(nullptr);
        symbol->y = (row - 1) * _symbolHeight;
        _symbols.push_back(symbol);
    }
    const int first = randomSymbolBut({});
    const int second = randomSymbolBut({first});
    show(first, second, randomSymbolBut({first, second}));

    const auto window = add<Sprite>();
    window->y = -_symbolHeight;
    window->clipRect = Rectangle{0, 2, width, 3 * _symbolHeight};
    _strip = window->add<Image>(ViewBuilder::texture("slots/spinEffect"));
    _strip->visible = false;
}

void SlotsReel::show(int top, int middle, int bottom) {
    const int rows[] = {top, middle, bottom};
    for (int row = 0; row < 3; ++row)
        _symbols[row]->setTexture(symbolTexture(rows[row]));
}

// The caller must leave at least one symbol free, since the draw indexes into the list of free
// ones. With 9 or 10 symbols and at most two taken, as in this class, 7 or more remain.
int SlotsReel::randomSymbolBut(std::initializer_list<int> taken) const {
    std::vector<int> free;
    for (int symbol = 0; symbol < symbolsNo(); ++symbol) {
        if (std::ranges::find(taken, symbol) == taken.end())
            free.push_back(symbol);
    }
    return free[MathUtil::randomInt(0, static_cast<int>(free.size()) - 1)];
}

void SlotsReel::spin(int resultSymbol, Action onComplete) {
    _result = resultSymbol;
    _onComplete = std::move(onComplete);
    for (const Ref<Image>& symbol : _symbols) {
        tween(symbol, NUDGE_DOWN).delay(NUDGE_DOWN * _index).y(symbol->y + NUDGE).ease(ease::BACK_IN);
    }
    delayedCall(NUDGE_DOWN, {this, &SlotsReel::startStrip});
}

void SlotsReel::startStrip() {
    for (const Ref<Image>& symbol : _symbols)
        symbol->visible = false;
    _strip->visible = true;
    // Puts the strip's lower edge on the window's lower edge; running to 0 brings its top edge to
    // the window's top. With symbols 100 high and a strip of 900, y goes from -600 to 0.
    const double top = 3 * _symbolHeight - _strip->height();
    _strip->y = top;
    tween(_strip, STRIP_RUN).y(0).ease(ease::LINEAR).repeat(EXTRA_RUNS + _index).onComplete({this, &SlotsReel::stop});
    SoundsManager& sounds = Context::soundsManager();
    sounds.playSound("slotStart");
    // One reel plays the loop for the whole machine, and Slots stops it after the last reel.
    if (_index == 0)
        sounds.playSound("slotSpin", 0, 0, SPIN_LOOPS);
}

void SlotsReel::stop() {
    _strip->visible = false;
    const int top = randomSymbolBut({_result});
    show(top, _result, randomSymbolBut({_result, top}));
    for (int row = 0; row < 3; ++row) {
        const Ref<Image>& symbol = _symbols[row];
        // Clears a nudge that may still be running. The y below is computed from the row, not from
        // its current value, so dips don't add up over several spins.
        killTweensOf(symbol);
        symbol->visible = true;
        symbol->y = (row - 1) * _symbolHeight + NUDGE;
        tween(symbol, NUDGE_UP).y((row - 1) * _symbolHeight).ease(ease::BACK_OUT);
    }
    Context::soundsManager().playSound("slotStop");
    // The member is emptied before the call, so a callback that starts a new spin can store its
    // own action without losing it.
    std::exchange(_onComplete, {})();
}

} // namespace lumbrook
