#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/GameEndData.h"

namespace lumbrook {

class Tween;

/// The two things a level asks for, its goal and its first star, each stamped as met or missed after a moment.
class Goals : public Sprite {
public:
    explicit Goals(GameEndData result) : _result(std::move(result)) {}

protected:
    void setUp() override;

private:
    /// `row` begins the names of its layout entries. Returns the stamp's entrance.
    Tween& createRow(const std::string& row, const std::string& icon, const std::string& text, bool isMet);

    GameEndData _result;
};

} // namespace lumbrook
