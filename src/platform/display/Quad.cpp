/*
 * Fills the quad's local bounds with its one colour through the painter.
 */
#include "platform/display/Quad.h"

#include "platform/display/render/Painter.h"

namespace lumbrook {

void Quad::draw(Painter& painter) const {
    painter.fillRectangle(localBounds(), color);
}

} // namespace lumbrook
