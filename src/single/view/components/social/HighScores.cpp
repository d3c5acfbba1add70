/*
 * Fills the strip with up to five score rows, or with a prompt when the player is not connected or
 * the login is limited. The choice is made once, in setUp: only the list form listens for
 * FRIENDS_CHANGE, and each such event rebuilds its rows from the friends model. The prompt's
 * button closes the surrounding panel, then starts a login or opens the consent alert.
 */
#include "single/view/components/social/HighScores.h"

#include "core/ui/Group.h"
#include "core/ui/Panel.h"
#include "core/utils/StringUtil.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/TutorialEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/social/SendLifeControl.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

void HighScores::setUp() {
    const ViewBuilder ui(this, "HighScores");
    _support = ui.image("support", "panels/highScoresBack");
    ui.label("txtTitle", lang("highScores_title"));
    if (!Context::isFBConnected() || isLoginLimited()) {
        createPrompt(ui);
        return;
    }
    _list = ui.place("list", make<Group>(Group::HORIZONTAL_LAYOUT, ui.number("list.gap")));
    fill();
    Context::dispatcher().on(UserEvent::FRIENDS_CHANGE, this, &HighScores::fill);
}

void HighScores::createPrompt(const ViewBuilder& ui) {
    // The prompt is made either without a connection or with a limited login, so being connected
    // here means the login is limited.
    const bool isLimited = Context::isFBConnected();
    // Offline a guest has nothing to press.
    const bool isShut = !isLimited && !Context::isOnline();
    ui.label("txtFacebook", lang(isLimited ? "highScores_fbFullFeatures"
                                 : isShut  ? "highScores_offline"
                                           : "highScores_facebook"));
    const auto button = addSocialButton(ui, "facebookButton", "panels/fbConnectButton",
                                        {this, isLimited ? &HighScores::onFullFeatures : &HighScores::onConnect},
                                        lang(isLimited ? "btn_fbFullFeatures" : "button_facebook"));
    if (button)
        button->visible = !isShut;
}

void HighScores::fill() {
    // The connection can end while the strip is on show; the rows then stay as they were.
    if (!Context::isFBConnected())
        return;
    _list->disposeChildren();
    _items.clear();
    int rank = 0;
    // Ranks run on through the people added to fill the strip: after three ranked friends, the
    // first two to invite get ranks 4 and 5.
    for (const Ref<FriendVO>& who :
         filledUpWithInvitable(Context::friendsModel().getTopScoresProvider(_level, true, true), MAX_ITEMS_NO_MOBILE))
        _items.push_back(_list->add<HighScoresItem>(++rank, who, _level));
}

void HighScoresItem::setUp() {
    Sprite::setUp();
    const int score = Context::friendsModel().getBestScore(_friend->userId, _level);
    const bool isMyself = FriendsModel::isMyself(*_friend);
    name = "score_" + _friend->firstName();
    const ViewBuilder ui(this, "HighScoresItem");
    _support = ui.picture("support", isMyself ? "panels/highScoreItemActive" : "panels/highScoreItem");
    addPortrait(ui, "pictureHolder", _friend->photoPath);
    _txtRank = ui.label("txtRank", std::to_string(rank));
    // A score of 0 or less turns the row into an invitation.
    _txtScore = ui.label("txtScore", score > 0 ? langDigits(score) : lang("highScores_invite"));
    _txtName = ui.label("txtName", FriendsModel::shownFirstName(*_friend));
    // A life can go only to somebody with a score on this level who is neither the player nor
    // marked as fake.
    if (score > 0 && !isMyself && !_friend->isFake)
        _sendLife = add<SendLifeControl>(_friend, "HighScoresItem");
}

void HighScores::closePanel() {
    // The cast gives null when the strip does not stand directly on a Panel, and then nothing is
    // closed.
    if (auto* panel = dynamic_cast<Panel*>(parent()))
        panel->close();
}

void HighScores::onConnect() {
    // Tested before the panel closes, so that a player who is offline keeps it.
    if (!requireOnline())
        return;
    closePanel();
    Context::callsMap().loginUser();
}

void HighScores::onFullFeatures() {
    if (!requireOnline())
        return;
    closePanel();
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
    openAlert(OpenAlertEvent::IDFA_CONSENT_ALERT);
}

} // namespace lumbrook
