/*
 * Lets the first outcome win: it moves the state out of Loading and fills either the data or the
 * failure, never both.
 */
#include "platform/net/Download.h"

namespace lumbrook {

bool Download::complete(Bytes data) {
    if (_state != State::Loading)
        return false;
    _state = State::Complete;
    _data = std::move(data);
    return true;
}

bool Download::fail(int status, std::string message) {
    if (_state != State::Loading)
        return false;
    _state = State::Failed;
    _failure = {.path = _path, .status = status, .message = std::move(message)};
    return true;
}

} // namespace lumbrook
