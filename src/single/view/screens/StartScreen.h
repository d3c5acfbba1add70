#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

class AnimationClip;
class Button;
class LinearProgress;
class TextField;

/// The first screen: the title picture with the loading bar and, once all is loaded, the choice of how to sign in.
class StartScreen : public Screen {
public:
    /// The typeface of the percentage under the loading bar.
    static constexpr const char* LOADING_FONT = "Merge Pro Bold";

    void show(const InitObj& startObj) override;
    void hide() override;
    std::vector<std::string> getRequiredAssets(const InitObj& startObj) override;
    std::vector<std::string> getAssetsToUnload() override;

    /// From 0 to 1.
    void updateProgress(double ratio);
    void showButtons();
    /// Leaves for the map or, on a first run, for level 1.
    void moveToMap();

private:
    void createView();
    void createBackground();
    void createProgress();
    void createButtons();
    void readLoginSwitches();
    void labelButtons(const std::string& socialLabel);
    /// In a newly chosen language.
    void relabelButtons();
    void layOut();
    void enableButtons(bool isEnabled);

    void onPlay();
    void onApple();
    void onAppleSignedIn();

    bool _justLaunched = true;
    bool _showStartButton = true;
    bool _showFacebookButton = true;
    bool _showAppleButton = false;

    Ref<Sprite> _progress;
    Ref<AnimationClip> _preloader;
    Ref<LinearProgress> _progressBar;
    Ref<TextField> _txtPercent;
    Ref<Button> _startButton;
    Ref<Button> _facebookButton;
    Ref<Button> _appleButton;
};

} // namespace lumbrook
