#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"
#include "single/model/vos/BubbleObject.h"

namespace lumbrook {

class Board;
class Bubble;
class CannonBubble;
class Sprite;

/// Which class stands behind each type. A type without a row is a plain Bubble, or CannonBubble, of that type.
namespace ElementCatalogue {

/// Makes an object on the board: from a layout, for an undo, or for a shot that has landed. It is not yet registered.
/// A record of a layout holds the colours as designed, one of an undo those of the attempt.
Ref<Bubble> createElement(Board& board, const BubbleObject& record, bool fromUndo = false);
/// Makes a shot in the launcher.
Ref<CannonBubble> createShot(BubbleTypes::Type type, int color, Sprite& container, Point position);

} // namespace ElementCatalogue

} // namespace lumbrook
