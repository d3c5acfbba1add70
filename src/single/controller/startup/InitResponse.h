#pragma once

namespace lumbrook {

class Value;

/// What the start-up needs to know about the server's answer to the init call.
namespace InitResponse {

/// An answer without the objects that the models rely on counts as a failed call.
bool isUsable(const Value& answer);

/// The number of the highest level with stars in a server's or a stored `userData`; 0 when there is none.
int starredLevel(const Value& userData);

/// The answer with the player's state taken from their stored record, which knows the results that the server has yet
/// to hear of. A record of another player changes nothing.
Value withLocalProgress(Value answer, const Value& record);

} // namespace InitResponse

} // namespace lumbrook
