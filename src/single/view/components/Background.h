#pragma once

#include "platform/display/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook {

class Image;
class Quad;
struct GameEvent;

/// The lowest layer of the game screen: the level's backdrop, the side walls and the pots. It has to be made after the
/// Game, whose layout it follows on "startGame".
class Background : public Sprite {
public:
    /// The last level of each backdrop in turn.
    static inline std::vector<int> BACKGROUNDS;
    /// Its left and right edges are the side walls, on the stage; unset until the first level has been laid out.
    static inline std::optional<Rectangle> BOUNDS;

    /// The name of a level's backdrop, "back1" to "back10".
    static std::string getBackgroundForLevel(int levelNo);
    /// Whether the stage is taller between the strips than a 1280 by 1720 rectangle at the usual width (only the
    /// tallest phones): the level panels then stand lower.
    static bool isStageTall();

    /// Dims the backdrop for fire mode 1, and more for any other.
    void darkenBackground(int type = 1);
    void removeFilters();

protected:
    void setUp() override;

private:
    void onStartGame(const GameEvent& event);
    void createChildren(const std::string& backdrop);
    void onResize();
    void placeDividers();

    Ref<Image> _picture;
    Ref<Quad> _overlay;
    Ref<Image> _dividerLeft;
    Ref<Image> _dividerRight;
};

} // namespace lumbrook
