#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"
#include "platform/runtime/Callback.h"

namespace lumbrook {

/// The game data as one object: the layout, the texts, the levels, the configuration and the rest, by key.
using GameDataFile = Value;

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

    /// Notes in the held data which of the two files it is, so that the cached copy comes back as what it is.
    void markVariant(bool isNewPlayerBin);

    /// Absent until it has been obtained.
    const GameDataFile& data() const { return _data; }

private:
    void download(Callback<void(Value)> onData, Action onFailure, bool rewritesCacheFirst = false);
    void loadLocalCopy();
    void hold(Value data);

    GameDataFile _data;
    Action _onLoaded;
};

} // namespace lumbrook
