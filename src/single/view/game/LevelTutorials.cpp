/*
 * Links the play of a level to the tutorials: questions are answered from the tutorials model, and
 * orders go out as events on the shared dispatcher. The butterfly tutorial is the special case, as
 * its marks depend on where the butterflies are. They are therefore written into the tutorial's
 * data just before the trigger is sent.
 */
#include "single/view/game/LevelTutorials.h"

#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/events/TutorialEvent.h"
#include "single/model/TutorialsModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/board/Flights.h"

namespace lumbrook::LevelTutorials {

namespace {

constexpr std::string_view SHOT_TUTORIALS[] = {"level5_1_bank",   "level13_3_rainbow", "level55_2_bomb",
                                               "level101_2_toad", "level231_2_lock",   "level271_2_spiders"};
constexpr int BUTTERFLY_LEVEL = 121;
constexpr std::size_t MOST_BUTTERFLY_HIGHLIGHTS = 4;

Ref<TutorialVO> butterflyTutorial(const Board& board) {
    if (board.levelVO().number != BUTTERFLY_LEVEL)
        return nullptr;
    return Context::tutorialsModel().getTutorial("level121_2_butterflies");
}

} // namespace

bool isShowing(std::string_view id) {
    const Ref<TutorialVO> tutorial = Context::tutorialsModel().currentTutorial();
    return tutorial && tutorial->id == id;
}

void trigger(std::string_view trigger) {
    Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL, {.trigger = std::string(trigger)});
}

void close(bool immediately) {
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL, {.closeImmidiately = immediately});
}

std::optional<Rectangle> allowedShootingArea() {
    const Ref<TutorialVO> tutorial = Context::tutorialsModel().currentTutorial();
    if (!tutorial || tutorial->allowShootingArea().empty())
        return std::nullopt;
    const std::vector<double> area = tutorial->allowShootingArea();
    // The list holds x, y, width and height, and needs all four. A width of 0 stands for the
    // stage's width: {0, 300, 0, 200} allows a band 200 high across the whole stage.
    return Rectangle{area[0], area[1], area[2] != 0 ? area[2] : AlignUtil::STAGE_WIDTH, area[3]};
}

bool endsWithShot() {
    return std::ranges::any_of(SHOT_TUTORIALS, isShowing);
}

bool waitsForButterflies(Board& board) {
    const Ref<TutorialVO> tutorial = butterflyTutorial(board);
    // The turn waits only while the tutorial is still to be seen and there are butterflies to
    // point at; on other levels butterflyTutorial gives null and nothing waits.
    return tutorial && !tutorial->viewed && !board.utils().butterflies().empty();
}

void pointAtButterflies(Board& board) {
    const Ref<TutorialVO> tutorial = butterflyTutorial(board);
    if (!tutorial)
        return;
    // Marks of an earlier call would otherwise stay and count towards the limit of four.
    tutorial->touchBubbles.clear();
    tutorial->bubbles.clear();
    // The rows counted from the top of the view; a board that has not scrolled rests with row 0 at that top, and
    // counting from a row above it would put every mark below its butterfly.
    const int firstRowInView = std::max(0, board.lastBubbleRow - Board::VISIBLE_ROWS);
    // Columns are taken as they are, rows relative to the view. If 10 rows were visible and the
    // last bubble row were 14, the view would start at row 4 and a butterfly in row 9 would be
    // marked at row 5.
    for (const Ref<Bubble>& bubble : board.grid().bubbles())
        if (bubble->isButterflied() && tutorial->bubbles.size() < MOST_BUTTERFLY_HIGHLIGHTS)
            tutorial->bubbles.push_back(Value::list({bubble->column(), bubble->row() - firstRowInView, 1, 1, true}));
    trigger("butterfliesLand");
}

} // namespace lumbrook::LevelTutorials
