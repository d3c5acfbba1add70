/*
 * Draws levels as a grid of small boards, first as SVG text and then as a PNG. `drawSheet` places
 * the boards, `drawBoard` adds a caption and staggers the rows, and `drawSlot` makes a lettered
 * circle for a cell. The sheet's height is known after the last board, so the frame is written
 * around the finished boards.
 */
#include "compose/Sheet.h"

#include "art/Picture.h"
#include "compose/Shapes.h"
#include "single/model/vos/SlotVO.h"

namespace lumbrook::levels {

namespace {

// In pixels.
constexpr int CELL_WIDTH = 14;
constexpr int CELL_HEIGHT = 12;
constexpr int CAPTION_HEIGHT = 30;
// Circles reach from 7 to 161 of these 168 pixels, which leaves half a cell free on both sides.
constexpr int BOARD_WIDTH = (Shape::LONG_ROW + 1) * CELL_WIDTH;

constexpr std::size_t BOARDS_ACROSS = 12;
// Entry 0 is for codes without a colour, the others are for colours 1 to 5.
constexpr std::array COLORS{"#e8e2d4", "#2196f3", "#ffa516", "#a64be8", "#f0353f", "#52c832"};

std::string drawSlot(const std::string& code, int x, int y) {
    const std::vector<int> colors = SlotVO(code).colors();
    std::string letters = code == SlotVO::EMPTY ? "" : code;
    // The fill shows the colour, so digits are dropped. The format below then keeps two
    // characters: BBBBB3 is shown as BB.
    std::erase_if(letters, [](char character) { return std::isdigit(character); });
    return fmt::format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="{3}"/><text x="{0}" y="{1}" dy="3">{4:.2}</text>)", x,
                       y, CELL_WIDTH / 2, COLORS.at(colors.empty() ? 0 : colors.front()), letters);
}

std::string drawBoard(const bake::Level& level, int left, int top) {
    std::string svg =
        fmt::format(R"(<text x="{}" y="{}" font-size="12" fill="white">{} {}{}</text>)", left + BOARD_WIDTH / 2,
                    top + CAPTION_HEIGHT - CELL_HEIGHT, level.number, level.settings["tasks"][0]["taskType"].toText(),
                    level.settings["hard"] ? " HARD" : "");
    for (int y = top + CAPTION_HEIGHT; const std::vector<std::string>& row : level.rows) {
        for (int x = left + CELL_WIDTH + (row.size() < Shape::LONG_ROW ? CELL_WIDTH / 2 : 0);
             const std::string& code : row) {
            // A gap is not drawn but still takes up its width.
            if (code != "-")
                svg += drawSlot(code, x, y);
            x += CELL_WIDTH;
        }
        y += CELL_HEIGHT;
    }
    return svg;
}

} // namespace

std::string drawSheet(std::span<const bake::Level> levels) {
    std::string boards;
    int top = 0;
    int bottom = 0;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto column = static_cast<int>(index % BOARDS_ACROSS);
        // `bottom` keeps the maximum, so a new line of boards starts below the tallest one so far.
        if (column == 0)
            top = bottom;
        boards += drawBoard(levels[index], column * BOARD_WIDTH, top);
        bottom = std::max(bottom, top + CAPTION_HEIGHT + static_cast<int>(levels[index].rows.size()) * CELL_HEIGHT);
    }
    const int width = BOARDS_ACROSS * BOARD_WIDTH;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="sans-serif" font-size="9" )"
        R"(font-weight="bold" text-anchor="middle"><rect width="{0}" height="{1}" fill="#14262e"/>{2}</svg>)",
        width, bottom, boards);
    return bake::Picture::fromSvg(svg, width, bottom).toPng();
}

} // namespace lumbrook::levels
