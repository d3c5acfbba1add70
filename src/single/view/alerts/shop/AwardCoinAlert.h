#pragma once

#include "single/view/panels/PlainPanel.h"

namespace lumbrook {

/// Would hand over coins won by active play. Phones give none, so it only says so and closes.
class AwardCoinAlert : public PlainPanel {};

} // namespace lumbrook
