#include "single/view/components/social/MapHighScores.h"

#include "core/ui/Group.h"
#include "core/utils/AlignUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/social/SendLifeControl.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

constexpr double BEYOND_EDGE = 15;
constexpr double HIDDEN_TOGGLE_OVERLAP = 25; // How far the hidden ladder lies left of the toggle's width.
constexpr double TOGGLE_SHIFT = 5;           // Beyond its own width, to the right, once the toggle is mirrored.
constexpr Duration SLIDE = frames(30);

} // namespace

void MapHighScores::setUp() {
    const ViewBuilder ui(this, "MapHighScores");
    // The pieces are drawn facing the other way and turned round here, each where it stands. The toggle's tab goes
    // under the background: laid over it, its end would cover the frame's edge.
    AlignUtil::flip(ui.picture("highscoreToggleBg", "panels/mapButtonsSupportHideBg"), AlignUtil::FLIP_HORIZONTAL);
    _support = ui.image("support", "panels/mapButtonsSupport");
    AlignUtil::flip(_support, AlignUtil::FLIP_HORIZONTAL);
    const Action slide(this, [this] { tween(this, SLIDE).x(restingX()); });
    _toggle = ui.toggle("highscoreToggle", "panels/mapscrollertoggleon", "panels/mapscrollertoggleoff", slide);
    AlignUtil::flip(_toggle, AlignUtil::FLIP_HORIZONTAL);
    _toggle->x += _toggle->width() + TOGGLE_SHIFT;
    _list = ui.place("list", make<Group>(Group::VERTICAL_LAYOUT, ui.number("list.gap")));
    x = restingX();
    fill();
    Context::dispatcher().on(UserEvent::FRIENDS_CHANGE, this, &MapHighScores::fill);
}

void MapHighScores::fill() {
    _list->disposeChildren();
    _items.clear();
    int rank = 0;
    for (const Ref<FriendVO>& who :
         filledUpWithInvitable(Context::friendsModel().getMapHighscoresProvider(), MAX_ITEMS_NO_MOBILE))
        _items.push_back(_list->add<MapHighScoresItem>(++rank, who));
    // The background takes the rows' height: at the layout's one size more rows would hang out below it.
    const double rowsHeight =
        std::max(_list->height(), LayoutManager::ask("MapHighScoresItem.support.height").toNumber());
    _support->setHeight(rowsHeight + 2 * _list->y);
}

void MapHighScoresItem::setUp() {
    Sprite::setUp();
    const bool plays = _friend->levelsReached() > 0;
    const bool isMyself = FriendsModel::isMyself(*_friend);
    name = "ladder_" + _friend->firstName();
    const ViewBuilder ui(this, "MapHighScoresItem");
    _support = ui.picture("support", !plays     ? "panels/mapHighScoreItemInvite"
                                     : isMyself ? "panels/mapHighScoreItemActive"
                                                : "panels/mapHighScoreItem");
    addPortrait(ui, "pictureHolder", _friend->photoPath);
    if (plays)
        _txtLevel = (isMyself ? ui.under("MapHighScoresItemActive") : ui)
                        .label("txtLevel", std::to_string(_friend->levelsWon()));
    if (plays && !isMyself)
        _sendLife = add<SendLifeControl>(_friend, "MapHighScoresItem");
}

// Hidden, little more than the toggle is left on the stage.
double MapHighScores::restingX() const {
    if (_toggle->isSelected())
        return AlignUtil::STAGE_WIDTH - _toggle->width() + HIDDEN_TOGGLE_OVERLAP;
    return AlignUtil::STAGE_WIDTH - _support->width() + BEYOND_EDGE;
}

} // namespace lumbrook
