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

namespace {

constexpr std::size_t MAX_ITEMS_NO_MOBILE = 5;

} // namespace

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
    const bool isLimited = Context::isFBConnected();
    if (!Context::isOnline()) {
        ui.label("txtOffline", lang("highScores_offline"));
        return;
    }
    ui.label("txtFacebook", lang(isLimited ? "highScores_fbFullFeatures" : "highScores_facebook"));
    addSocialButton(ui, "facebookButton", "panels/fbConnectButton",
                    {this, isLimited ? &HighScores::onFullFeatures : &HighScores::onConnect},
                    lang(isLimited ? "btn_fbFullFeatures" : "button_facebook"));
}

void HighScores::fill() {
    if (!Context::isFBConnected())
        return;
    _list->disposeChildren();
    int rank = 0;
    for (const Ref<FriendVO>& who :
         filledUpWithInvitable(Context::friendsModel().getTopScoresProvider(_level, true, true), MAX_ITEMS_NO_MOBILE))
        addRow(++rank, who);
}

void HighScores::addRow(int rank, const Ref<FriendVO>& who) {
    const int score = who->highScores.at(_level);
    const bool isMyself = FriendsModel::isMyself(*who);
    const auto row = make<Sprite>();
    row->name = "score_" + who->firstName();
    const ViewBuilder ui(row, "HighScoresItem");
    ui.picture("support", isMyself ? "panels/highScoreItemActive" : "panels/highScoreItem");
    addPortrait(ui, "pictureHolder", who->photoPath);
    ui.label("txtRank", std::to_string(rank));
    ui.label("txtScore", score > 0 ? langDigits(score) : lang("highScores_invite"));
    ui.label("txtName", shortened(FriendsModel::shownFirstName(*who)));
    if (score > 0 && !isMyself && !who->isFake)
        row->add<SendLifeControl>(who, "HighScoresItem");
    _list->addChild(row);
}

void HighScores::closePanel() {
    if (auto* panel = dynamic_cast<Panel*>(parent()))
        panel->close();
}

void HighScores::onConnect() {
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
