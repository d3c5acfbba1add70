/*
 * Builds the pieces that the friend views have in common. The functions keep no state of their
 * own: boxes and sizes come from the caller's layout, people from the friends model.
 */
#include "single/view/components/social/SocialParts.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/StorageManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/ArrayUtil.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/SlicedImage.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/model/social/FriendsModel.h"

namespace lumbrook {

Ref<Image> addPortrait(const ViewBuilder& ui, std::string_view element, const std::string& photoPath,
                       bool isStretched) {
    const Ref<Image> portrait = ui.picture(element, "anonymous");
    if (!isStretched) {
        const std::string share = std::string(element) + ".fit";
        AlignUtil::fit(ui.rectangle(element), portrait, true, ui.has(share) ? ui.number(share) : 1);
    }
    // Comes after the fitting, because the photo takes the size that the placeholder has by then.
    Context::assetsManager().loadPhoto(photoPath, portrait);
    return portrait;
}

Ref<Button> addSocialButton(const ViewBuilder& ui, std::string_view element, std::string_view textureName,
                            Action action, std::string text) {
    const Ref<Button> button = ui.button(element, textureName, std::move(action), std::move(text));
    const Rectangle logo = ui.rectangle(std::string(element) + ".logo");
    // The logo goes into the button's own container, so it is hidden and moved along with the
    // button.
    AssetsMap::addFBLogo(button->container(), logo.size(), logo.position());
    return button;
}

Ref<ScrollContainer> addScroller(const ViewBuilder& ui, std::string_view element, double thumbEnd) {
    const Value& regions = LayoutManager::ask("ScrollBarPointer");
    const auto scroller = ui.place(element, make<ScrollContainer>());
    scroller->setThumb(make<Scale3Image>(ViewBuilder::texture("panels/scrollerPointer"), thumbEnd,
                                         regions[1].toNumber(), Scale3Image::Direction::Vertical));
    return scroller;
}

std::vector<Ref<FriendVO>> filledUpWithInvitable(std::vector<Ref<FriendVO>> ranked, std::size_t count) {
    // Everybody who can be invited is appended and the cut comes afterwards. With a count of 5,
    // three ranked and four to invite give 3 + 2, while seven ranked leave no room for an
    // invitation. When there are fewer people than places the list stays shorter, since the min
    // keeps resize from adding null entries.
    for (const Ref<FriendVO>& who : ArrayUtil::shuffle(Context::friendsModel().getFriendsToInvite()))
        ranked.push_back(who);
    ranked.resize(std::min(ranked.size(), count));
    return ranked;
}

bool isLoginLimited() {
    return Context::storageManager().hasBoolProperty("FBLL");
}

} // namespace lumbrook
