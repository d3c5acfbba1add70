#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Callback.h"

#include <string>
#include <string_view>

namespace lumbrook {

class AnimationClip;
class DisplayObject;
class GameScreen;
class Image;

/// The sounds, pictures and clips of a level, by name. A clip is null when its bundle is not loaded.
namespace GameEffects {

void playSound(std::string_view id, double volume = 0);
/// A picture with its pivot at its centre.
Ref<Image> createImage(std::string_view texture);
/// A clip of the bundle "Bubbles".
Ref<AnimationClip> createBubbleClip(std::string_view name);
/// A clip that the first levels show too, and therefore take from the bundle "FirstRun".
Ref<AnimationClip> createBasicClip(std::string_view name, std::string_view bundle);
/// Fades an object out and disposes of it. Null is ignored.
void fadeAway(const Ref<DisplayObject>& object, double frameCount);

/// Plays a clip of "LevelEndings" once in the middle of the dimmed screen, for at most `limitMillis`, and then calls
/// `onDone`. Without the clip it returns null and calls nothing.
Ref<AnimationClip> playBanner(std::string_view name, double scale, int limitMillis, Action onDone = {});
/// A number that swells at a point of the stage, rises and fades, lettered in a bubble colour.
void floatText(std::string text, Point pos, int color);

/// Null while another screen is shown.
GameScreen* gameScreen();

} // namespace GameEffects

} // namespace lumbrook
