#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Group;
class SendLifeControl;
class TextField;
class ViewBuilder;
struct FriendVO;

/// One row of the strip: a friend's picture, place, score and first name, and a life to send.
class HighScoresItem : public Sprite {
public:
    HighScoresItem(int no, Ref<FriendVO> data, int level) : rank(no), _friend(std::move(data)), _level(level) {}

    const int rank; // From 1.

protected:
    void setUp() override;

private:
    Ref<FriendVO> _friend;
    int _level;
    Ref<DisplayObject> _support;
    Ref<TextField> _txtRank;
    Ref<TextField> _txtScore;
    Ref<TextField> _txtName;
    Ref<SendLifeControl> _sendLife; // The button, or the picture of a full life meter in its place.
};

/// The strip at the foot of the level panels: the five best scores on a level or, for a player whose friends are
/// unknown, an invitation to connect.
class HighScores : public Sprite {
public:
    static constexpr std::size_t MAX_ITEMS_NO_MOBILE = 5;

    explicit HighScores(int level) : _level(level) {}

    /// The background, which the panels stretch across the stage.
    const Ref<DisplayObject>& getSupport() const { return _support; }

protected:
    void setUp() override;

private:
    void createPrompt(const ViewBuilder& ui);
    void fill();
    void closePanel();
    void onConnect();
    void onFullFeatures();

    int _level;
    Ref<DisplayObject> _support;
    Ref<Group> _list;
    std::vector<Ref<HighScoresItem>> _items;
};

} // namespace lumbrook
