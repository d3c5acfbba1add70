/*
 * Tells how many daily quest days were missed, as handed over in the opening data, and clears the
 * model's count while it is built.
 */
#include "single/view/panels/quests/DailyQuestMissedPanel.h"

#include "single/controller/Context.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/DailyQuestMissedData.h"

namespace lumbrook {

void DailyQuestMissedPanel::createChildren() {
    const int missedDays = initObj.get<DailyQuestMissedData>().missedDays;
    const auto ui = createCommonChildren("DailyQuestMissedPanel", lang("panel_dailyQuest_title"));
    ui.button("okButton", "panels/playButton", closeAction(), lang("button_continue"));
    ui.decoration("lostQuestIcon", "dailyQuest/quests_lost");
    ui.label("txtInfo",
             lang(missedDays == 1 ? "panel_dailyQuest_missedInfo_one" : "panel_dailyQuest_missedInfo", missedDays));
    // DailyQuestPanel opens this notice while the count is above 0, so clearing it stops a repeat.
    Context::dailyQuestModel().setMissedQuests(0);
    announceContentReady();
}

} // namespace lumbrook
