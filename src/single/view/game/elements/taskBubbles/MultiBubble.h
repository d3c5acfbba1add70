#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A goal item that covers the cells of its shape. It never falls: once loose it is collected, and its clip flies to
/// the tasks bar.
class MultiBubble : public Element {
public:
    using Element::Element;

    void drop() override { pop(); }
    /// Lets go of a clip that stands apart from it. Nothing here: each item knows its own.
    void disposeAnimation() override {}

protected:
    enum class Holds { Turn, OfferOfShots };

    void setUp() override;
    void centerPivot() override;
    void addPopAnimation(PopStyle) override {}

    /// Lets the clip go: it plays "collect", and then "flight" on its way to the tasks bar.
    /// `landing` is where its centre lands, from the middle of the goal's picture.
    void sendToTasksBar(double arrivalScale, Point landing, Holds holds);

private:
    std::vector<GridPos> shape() const;
    void flyToTasksBar(AnimationClip& clip, double arrivalScale, Point landing);
};

} // namespace lumbrook
