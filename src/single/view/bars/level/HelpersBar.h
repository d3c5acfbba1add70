#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace lumbrook {

class Button;

/// The row of booster buttons under the board.
class HelpersBar : public Sprite { // UNBUILT
public:
    std::map<std::string, Ref<Button>, std::less<>> helpers() const { return {}; }
};

} // namespace lumbrook
