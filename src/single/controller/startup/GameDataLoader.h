#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"

namespace lumbrook {

/// Obtains the game data: from the content server when the cached copy is out of date, otherwise or on failure from
/// the cache, and in the last resort from the package. New players get a smaller file until they have come far enough.
class GameDataLoader : public Object {
public:
    /// Whether a decoded file has what every game data has; anything else is not used.
    static bool isGameData(const Value& data);
    /// Selects the new-player file for a player whose highest level with stars is low enough.
    static void chooseVariant(int starredLevel);

    /// `onLoaded` runs once data() is there, which may be at once.
    void load(int starredLevel, Action onLoaded);
    /// Replaces the levels of the new-player file with those of the full one, if that is due.
    void loadFullBin();

    /// Absent until it has been obtained.
    const Value& data() const { return _data; }

private:
    void download(Callback<void(Value)> onData, Action onFailure);
    void loadLocalCopy();
    void hold(Value data);

    Value _data;
    Action _onLoaded;
};

} // namespace lumbrook
