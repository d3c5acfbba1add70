/*
 * Offers a texture whose surface is a DrawList that painters add to. Both draw() methods open that
 * list for editing and paint the object under a matrix that includes the texture's scale.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/render/Painter.h"
#include "platform/display/render/Surface.h"

#include <algorithm>

namespace lumbrook {

namespace {

Ref<Surface> blankSurface(double width, double height) {
    // Rounds up and keeps at least one pixel each way: 10.2 by 0 gives 11 by 1.
    const PixelSize size{std::max(1, static_cast<int>(std::ceil(width))),
                         std::max(1, static_cast<int>(std::ceil(height)))};
    return std::make_shared<Surface>(size, DrawList{size});
}

} // namespace

RenderTexture::RenderTexture(double width, double height, double scale)
    : Texture(blankSurface(width * scale, height * scale), {0, 0, width * scale, height * scale}, scale) {}

void RenderTexture::draw(Ptr<const DisplayObject> object) {
    if (object)
        Painter(surface()->edit<DrawList>(), {scale(), 0, 0, scale()}).paint(*object.get());
}

void RenderTexture::draw(Ptr<const DisplayObject> object, const Matrix& transform) {
    // The scale comes last, so `transform` is in unscaled units: at scale 2, a shift of 10 covers
    // 20 pixels.
    if (object)
        Painter(surface()->edit<DrawList>(), transform.then({scale(), 0, 0, scale()})).paint(*object.get());
}

void RenderTexture::clear() {
    surface()->edit<DrawList>().clear();
}

} // namespace lumbrook
