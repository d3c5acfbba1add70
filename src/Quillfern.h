#pragma once

#include "single/GameBase.h"

namespace lumbrook {

/// The application: the shell with its splash picture. Making one starts the game, and disposing of it ends the game.
class Quillfern : public GameBase {
public:
    /// The splash picture, packaged with the application.
    static constexpr const char* SplashScreen = "/assets/graphics/splash.jpg";

    using GameBase::GameBase;

protected:
    void init() override;
    void showPreloading() override;
};

} // namespace lumbrook
