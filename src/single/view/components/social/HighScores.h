#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Group;
class ViewBuilder;
struct FriendVO;

/// The strip at the foot of the level panels: the five best scores on a level or, for a player whose friends are
/// unknown, an invitation to connect.
class HighScores : public Sprite {
public:
    explicit HighScores(int level) : _level(level) {}

    /// The background, which the panels stretch across the stage.
    const Ref<DisplayObject>& getSupport() const { return _support; }

protected:
    void setUp() override;

private:
    void createPrompt(const ViewBuilder& ui);
    void fill();
    void addRow(int rank, const Ref<FriendVO>& who);
    void closePanel();
    void onConnect();
    void onFullFeatures();

    int _level;
    Ref<DisplayObject> _support;
    Ref<Group> _list;
};

} // namespace lumbrook
