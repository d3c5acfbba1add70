#include "single/view/panels/social/TopPassedPanel.h"

#include "core/utils/AlignUtil.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/view/panels/social/TopPassedSlot.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr double ROW_HEIGHT = 88;
constexpr int MOST_ROWS_BELOW = 9;
constexpr int MOST_ROWS = 10; // Without the player.
constexpr int STAR_COUNT = 3;
constexpr double STAR_OFFSETS[STAR_COUNT]{-70, 0, 85}; // From the stage's middle.
constexpr double RIGHT_PARTS_INSET = 100;              // The header's and the close button's middle, from the right.
constexpr double SHADE_ALPHA = 0.6;
constexpr Duration SILENT_CLOSE_DELAY = frames(5);
constexpr Duration START_DELAY = frames(2);
constexpr Duration MOVE = frames(10);
constexpr Duration PULSE = frames(30);
constexpr int PULSE_LEGS = 5;
constexpr double PULSE_SCALE = 1.05;

// Where the column comes to rest.
constexpr double FIRST_PLACE_GAP = 36;
constexpr int TOP_PLACES = 5;
constexpr double TOP_PLACES_Y = 150;
constexpr double PLAYER_ROW_Y = 320;
constexpr int ROWS_SHOWN_BELOW = 4;
constexpr double LAST_PLACE_LIFT = 20;

} // namespace

void TopPassedPanel::createChildren() {
    const auto result = initObj.get<GameEndData>();
    _column = add<Sprite>();
    createTop(result.stars);
    announceContentReady();
    createRows(Context::friendsModel().getTopScoresProvider(result.levelNo, true, true), result.levelNo);
    _column->x = AlignUtil::screenCenter().x;
    addChildAt(make<Quad>(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT, 0), 0)->alpha = SHADE_ALPHA;
}

// It covers the stage, whatever it holds.
void TopPassedPanel::onPlaced() {
    setScale(1);
    setPosition({});
}

// The picture spans the stage; the stars stand about its middle, the header and the close button near its right.
// Below a notch, which would otherwise cover them and the only close button, they all come down by its height, and
// the picture grows by as much to hold them.
void TopPassedPanel::createTop(int stars) {
    const ViewBuilder ui(this, "TopPassedPanel");
    support = ui.image("support", "topPassedSupport");
    const double stretch = AlignUtil::STAGE_WIDTH / support->width();
    support->x = 0;
    support->setSize(AlignUtil::STAGE_WIDTH, support->height() * stretch + SetupMap::TOP_OFFSET);

    const auto nearTheRight = [](const Ref<DisplayObject>& part) {
        part->x = AlignUtil::STAGE_WIDTH - part->width() / 2 - RIGHT_PARTS_INSET;
        part->y += SetupMap::TOP_OFFSET;
    };
    nearTheRight(ui.decoration("header", "panels/header"));
    closeButton = ui.button("closeButton", "panels/closeButton", closeAction());
    nearTheRight(closeButton);

    const double middle = AlignUtil::screenCenter().x;
    for (int star = 1; star <= STAR_COUNT; ++star) {
        const auto picture =
            ui.decoration("star" + std::to_string(star), star <= stars ? "fullStarTop" : "emptyStarTop");
        picture->x = middle - picture->width() / 2 + STAR_OFFSETS[star - 1];
        picture->y += SetupMap::TOP_OFFSET;
    }
}

// Everyone above the player and at most nine below. The list starts as it was before the climb: the others one
// place higher, the player last and without a number.
void TopPassedPanel::createRows(std::vector<Ref<FriendVO>> scores, int level) {
    const auto mine =
        std::ranges::find_if(scores, [](const Ref<FriendVO>& who) { return FriendsModel::isMyself(*who); });
    const bool isPlayerShown = mine != scores.end();
    const auto place = static_cast<int>(mine - scores.begin());
    scores.resize(std::min<std::size_t>(scores.size(), isPlayerShown ? place + 1 + MOST_ROWS_BELOW : MOST_ROWS));
    if (!isPlayerShown) {
        visible = false;
        delayedCall(SILENT_CLOSE_DELAY, closeAction());
    }
    std::vector<Ref<TopPassedSlot>> rows;
    for (const Ref<FriendVO>& who : scores) {
        const int index = static_cast<int>(rows.size());
        const auto row = _column->add<TopPassedSlot>(index + 1, who, level);
        row->y = index * ROW_HEIGHT;
        rows.push_back(row);
    }
    if (!isPlayerShown)
        return;

    _mine = rows[place];
    _mine->y = (std::ssize(rows) - 1) * ROW_HEIGHT;
    _column->addChild(_mine);
    _mine->setRank(0);
    for (std::size_t below = place + 1; below < rows.size(); ++below) {
        rows[below]->y -= ROW_HEIGHT;
        rows[below]->setRank(rows[below]->rank() - 1);
        _toPass.push_back(rows[below]);
    }
    const int rowsBelow = static_cast<int>(_toPass.size());
    if (rowsBelow == 0)
        _mine->setRank(_mine->setRank());

    _column->y = -_column->height();
    tween(_column, MOVE)
        .y(columnTarget(_mine->setRank() - 1, rowsBelow) + SetupMap::TOP_OFFSET)
        .ease(ease::LINEAR)
        .delay(START_DELAY);
    delayedCall(START_DELAY, {this, &TopPassedPanel::passNext});
}

void TopPassedPanel::close(Action onClose) {
    if (!isClosing()) {
        killDelayedCalls(this, &TopPassedPanel::passNext);
        killTweensOf(_column);
        if (_column)
            for (const Ref<DisplayObject>& row : _column->children())
                killTweensOf(row);
    }
    Panel::close(std::move(onClose));
}

double TopPassedPanel::columnTarget(int place, int rowsBelow) const {
    if (place == 0)
        return support->height() - SetupMap::TOP_OFFSET + FIRST_PLACE_GAP;
    if (place < TOP_PLACES)
        return TOP_PLACES_Y;
    return PLAYER_ROW_Y + (std::max(ROWS_SHOWN_BELOW - rowsBelow, 0) - place) * ROW_HEIGHT -
           (rowsBelow == 0 ? LAST_PLACE_LIFT : 0);
}

void TopPassedPanel::passNext() {
    if (_toPass.empty()) {
        tween(_mine, PULSE).scale(PULSE_SCALE).ease(ease::LINEAR).repeat(PULSE_LEGS - 1).yoyo();
        return;
    }
    const Ref<TopPassedSlot> passed = _toPass.back();
    _toPass.pop_back();
    if (_toPass.empty())
        _mine->setRank(passed->rank());
    passed->setRank(passed->rank() + 1);
    tween(passed, MOVE).y(_mine->y).ease(ease::LINEAR);
    tween(_mine, MOVE).y(passed->y).ease(ease::LINEAR).onComplete({this, &TopPassedPanel::passNext});
}

} // namespace lumbrook
