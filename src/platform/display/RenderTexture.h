#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace lumbrook {

/// A texture to draw display objects into, transparent at first: `std::make_shared<RenderTexture>(width, height)`.
///
/// It records what is drawn and paints it when first shown, so it needs no graphics context and outlives a lost one.
class RenderTexture : public Texture {
public:
    RenderTexture(double width, double height, double scale = 1);

    /// Draws the object as it is now, with its own transform, alpha and blend mode (BlendMode::Erase cuts holes).
    void draw(Ptr<const DisplayObject> object);
    /// Draws it with `transform` after its own.
    void draw(Ptr<const DisplayObject> object, const Matrix& transform);
    void clear();
};

} // namespace lumbrook
