#pragma once

#include "single/view/panels/PlainPanel.h"

namespace lumbrook {

// Pop-up ids kept for the social network's own dialogs, which take their place on phones: nothing in the game opens
// them, and each is a plain frame named after its id.

/// A second friend picker, for invitations.
class InviteFriendsPanel : public PlainPanel {};

/// Asks for a like of the game's page.
class LikePanel : public PlainPanel {};

/// Asks for more of the social network's permissions.
class PermissionsPanel : public PlainPanel {};

} // namespace lumbrook
