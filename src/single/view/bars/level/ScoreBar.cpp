/*
 * Shows the score with digit separators, read from the game model when a game starts and at each
 * score update. A dash stands in its place until then. The base class follows the touches and
 * calls createToolTip() when it needs a tooltip.
 */
#include "single/view/bars/level/ScoreBar.h"

#include "core/ui/ToolTip.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr Point TOOLTIP_OFFSET{0, 84};

} // namespace

void ScoreBar::setUp() {
    HintedBar::setUp();
    name = "scoreBar";
    const ViewBuilder ui(this, "ScoreBar");
    _barSupport = ui.image("barSupport", "panels/uiBarsSupport");
    ui.label("lblScore", lang("score_label"));
    _txtScore = ui.label("txtScore", "-");

    Context::dispatcher().on(GameEvent::START_GAME, this, &ScoreBar::updateText);
    Context::dispatcher().on(ScoreEvent::SCORE_UPDATE, this, &ScoreBar::updateText);
}

Ref<ToolTip> ScoreBar::createToolTip() const {
    const auto toolTip = make<ToolTip>(lang("score_label"));
    AlignUtil::centerTop(_barSupport, toolTip, TOOLTIP_OFFSET);
    // Centring a tooltip wider than the support can give a negative x. It then starts at the bar's
    // left edge instead: -30 becomes 0.
    toolTip->x = std::max(0.0, toolTip->x);
    return toolTip;
}

void ScoreBar::updateText() {
    _txtScore->setText(StringUtil::addDigitSeparators(Context::gameModel().score));
}

} // namespace lumbrook
