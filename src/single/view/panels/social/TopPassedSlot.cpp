/*
 * Builds one score row: background, photo, rank, first name and best score for the level. The rank
 * shown can change through setRank(int), while the rank the row was made with stays available from
 * setRank().
 */
#include "single/view/panels/social/TopPassedSlot.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/display/Image.h"
#include "single/controller/Context.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

void TopPassedSlot::setUp() {
    const ViewBuilder ui(this, "TopScoreSlot");
    ui.picture("support", FriendsModel::isMyself(*_friend) ? "topPassedSlotActive" : "topPassedSlot");
    // A silhouette, shrunk into its box, until the photo comes to take its size.
    const auto picture = add<Image>(ViewBuilder::texture("anonymous"));
    picture->name = "pictureHolder";
    AlignUtil::fit(ui.rectangle("pictureHolder"), picture, true, ui.number("pictureHolder.fit"));
    Context::assetsManager().loadPhoto(_friend->photoPath, picture);
    _txtRank = ui.label("txtRank");
    // The constructor only stores the rank, since its label does not exist until now.
    setRank(_rank);
    ui.label("txtName", FriendsModel::shownFirstName(*_friend));
    ui.label("txtScore", langDigits(Context::friendsModel().getBestScore(_friend->userId, _level)));
    // Comes last, so that the centre is taken from the finished row.
    alignPivot();
}

void TopPassedSlot::setRank(int rank) {
    // Rank 3 reads "#3" and rank 0 leaves the label empty. The label must exist, so callers wait
    // until setUp() has run.
    _rank = rank;
    _txtRank->setText(rank != 0 ? "#" + std::to_string(rank) : "");
}

} // namespace lumbrook
