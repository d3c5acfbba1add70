#pragma once

namespace lumbrook {

class Value;

/// What the start-up needs to know about the server's answer to the init call.
namespace InitResponse {

/// Whether the answer holds every object that the server always sends: the player, the social data, the
/// configuration, the revisions, and the products until they have been loaded once.
bool isUsable(const Value& answer);

/// Whether the answer names its player. One that does not would replace the saved progress with an empty account.
bool namesPlayer(const Value& answer);

/// The number of the highest level with stars in a server's or a stored `userData`; 0 when there is none.
int starredLevel(const Value& userData);

/// The answer with the player's state taken from their stored record, which knows the results that the server has yet
/// to hear of. A record of another player changes nothing.
Value withLocalProgress(Value answer, const Value& record);

} // namespace InitResponse

} // namespace lumbrook
