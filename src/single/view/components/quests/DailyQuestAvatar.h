#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

struct UserVO;
class Image;

/// The player's picture on the daily quest's path, in a round frame. Its origin is the middle of the frame.
class DailyQuestAvatar : public Sprite {
public:
    /// Shows it, with the player's own picture when the social account is connected.
    void update(const UserVO& user);

protected:
    void setUp() override;

private:
    Ref<Image> _picture;
};

} // namespace lumbrook
