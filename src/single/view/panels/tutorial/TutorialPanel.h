#pragma once

#include "core/ui/Panel.h"
#include "single/model/vos/TutorialVO.h"

namespace lumbrook {

class AnimationClip;
class RenderTexture;
class TutorialScreen;
struct TouchEvent;
struct TutorialHighlight;

/// What the player sees of a tutorial: a dimmer with the things it talks about cut out, a box with its text and an OK
/// button, and perhaps an animation, a pointing finger and the launcher lifted above the dimmer. Only the
/// TutorialsModel opens it, with a copy of a TutorialVO; the panel asks the model to close it and never closes itself.
class TutorialPanel : public Panel {
public:
    static constexpr double DEFAULT_RECT_RADIUS = 8;

    /// Where its cut-outs and content are moved to: the panel, alert or board that the tutorial is about.
    Point offset() const { return _offset; }
    const Ref<TutorialScreen>& dimmer() const { return _dimmer; }
    const Ref<Button>& okButton() const { return _okButton; }

protected:
    void createChildren() override;
    void onDispose() override;

private:
    void computeOffset();
    void rewriteChangesAroundCentre();
    void drawOverlay();
    void createHighlights();
    double launcherLowering(double y) const;
    void cut(const TutorialHighlight& highlight, std::vector<TutorialHighlight>& touchAreas, int index);
    void cutBoardCells(const TutorialHighlight& highlight);
    enum class ImageFit { Stretch, Proportional };
    void cutImage(std::string_view textureName, Rectangle area, ImageFit fit, double angle = 0);
    void cutBubble(Point at);
    void cutShape(std::string_view type, Rectangle area, double radius);
    void createAnimation();
    void createPointer();
    void applyChanges();
    void hideParts();
    void moveByOffset();
    void onTouch(const TouchEvent& event);
    void onSkip();
    void fadeAnimationOut();
    void showSlide(std::size_t index);
    void putLauncherBack();

    TutorialVO _tutorial;
    Point _offset;
    Ref<RenderTexture> _texture;
    Ref<TutorialScreen> _dimmer;
    Ref<DisplayObject> _holder;
    Ref<DisplayObject> _host;
    Ref<TextField> _txtBody;
    Ref<TextField> _txtClick;
    Ref<Button> _okButton;
    Ref<AnimationClip> _animation;
    Ref<AnimationClip> _pointer;
    Ref<Sprite> _launcherParts; // Lifted above the dimmer; they belong to the launcher.
    std::vector<std::pair<std::string, int>> _slides;
    std::size_t _slide = 0;
    bool _isTouchUnlocked = false;
    bool _isCloseSent = false;
};

} // namespace lumbrook
