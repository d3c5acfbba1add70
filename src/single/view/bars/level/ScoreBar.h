/*
 * Adds a score and its tooltip to HintedBar, which decides when that tooltip comes and goes.
 */
#pragma once

#include "single/view/bars/level/HintedBar.h"

namespace lumbrook {

class TextField;

/// The attempt's score.
class ScoreBar : public HintedBar {
protected:
    void setUp() override;
    Ref<ToolTip> createToolTip() const override;

private:
    void updateText();

    Ref<DisplayObject> _barSupport;
    Ref<TextField> _txtScore;
};

} // namespace lumbrook
