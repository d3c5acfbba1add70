/*
 * Checks lives and open panels first, so a refused call leaves the queued pop-up events as they
 * were.
 */
#include "single/view/panels/quests/NextLevel.h"

#include "core/managers/PopUpManager.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/panels/level/LevelStartPanel.h"

namespace lumbrook {

void openNextLevel() {
    // With no full life the call just returns; the chest intro, by contrast, opens an alert.
    if (Context::livesModel().fullLives() <= 0 || Context::popUpManager().hasPanel<LevelStartPanel>())
        return;
    AutoPopController::events.clear();
    openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{.levelNo = Context::userModel().nextLevel()});
}

} // namespace lumbrook
