#pragma once

#include "core/ui/ViewBuilder.h"

// The parts that the views of friends share.

namespace lumbrook {

class Group;
class ScrollContainer;
struct FriendVO;

/// Somebody's picture in the box of a layout element: a silhouette until the photo at `photoPath` has arrived, which
/// takes its size. The silhouette is shrunk evenly into the box, by the share that the element's "fit" gives (all of
/// it without one), and centred there; `isStretched` makes it fill the box instead.
Ref<Image> addPortrait(const ViewBuilder& ui, std::string_view element, const std::string& photoPath,
                       bool isStretched = false);

/// A button with the social network's logo, in the box of the element's `logo`.
Ref<Button> addSocialButton(const ViewBuilder& ui, std::string_view element, std::string_view textureName,
                            Action action, std::string text);

/// An empty, vertically scrolling window with a floating bar, whose thumb keeps `thumbEnd` units at its top and
/// stretches the next "ScrollBarPointer" units.
Ref<ScrollContainer> addScroller(const ViewBuilder& ui, std::string_view element, double thumbEnd = 10);

/// The first `count` of some ranked people, with friends who could be invited, in random order, in the places left.
std::vector<Ref<FriendVO>> filledUpWithInvitable(std::vector<Ref<FriendVO>> ranked, std::size_t count);

/// The login was made without leave to see the player's friends.
bool isLoginLimited();

} // namespace lumbrook
