/*
 * Builds colour adjustments as matrices of three rows by four columns. Each adjustment makes a
 * matrix of its own and hands it to concat(), which folds it into `rows` and returns the filter
 * for chaining.
 */
#include "platform/display/Filters.h"

namespace lumbrook {

namespace {

constexpr int CHANNELS = 3;
constexpr int ROW_LENGTH = 4;
constexpr std::array<double, CHANNELS> LUMA{0.299, 0.587, 0.114};

} // namespace

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double amount) {
    return concat({{1, 0, 0, amount, 0, 1, 0, amount, 0, 0, 1, amount}});
}

ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double amount) {
    const double kept = 1 + amount;
    const double r = -amount * LUMA[0];
    const double g = -amount * LUMA[1];
    const double b = -amount * LUMA[2];
    // Each row's weights add up to 1, so greys stay as they are. At -1 `kept` is 0 and all three
    // rows equal LUMA.
    return concat({{r + kept, g, b, 0, r, g + kept, b, 0, r, g, b + kept, 0}});
}

ColorMatrixFilter& ColorMatrixFilter::tint(Color color, double amount) {
    const double kept = 1 - amount;
    const auto added = [&](int shift) { return amount * ((color >> shift) & 0xFF) / 255; };
    return concat({{kept, 0, 0, added(16), 0, kept, 0, added(8), 0, 0, kept, added(0)}});
}

ColorMatrixFilter& ColorMatrixFilter::concat(const ColorMatrixFilter& later) {
    // Built apart from `rows`, whose old values are needed until the last row is done, also when
    // `later` is this filter.
    decltype(rows) product{};
    for (int row = 0; row < CHANNELS * ROW_LENGTH; row += ROW_LENGTH) {
        for (int column = 0; column < ROW_LENGTH; ++column)
            for (int channel = 0; channel < CHANNELS; ++channel)
                product[row + column] += later.rows[row + channel] * rows[channel * ROW_LENGTH + column];
        product[row + CHANNELS] += later.rows[row + CHANNELS];
    }
    rows = product;
    return *this;
}

} // namespace lumbrook
