#pragma once

#include "single/GameBase.h"

namespace lumbrook {

/// The application: the shell with its splash picture. Making one starts the game, and disposing of it ends the game.
class Quillfern : public GameBase {
public:
    using GameBase::GameBase;

protected:
    void showPreloading() override;
};

} // namespace lumbrook
