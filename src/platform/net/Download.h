#pragma once

#include "platform/data/Bytes.h"
#include "platform/runtime/Object.h"

#include <string>
#include <string_view>

namespace lumbrook {

/// Why a download ended without its file.
struct DownloadFailure {
    std::string path;
    int status = 0; // The server's HTTP status; 0 when no answer came, or for a file of the package.
    std::string message;
};

/// One data file on its way: a download starts at once, and ends once, complete with its content or failed with the
/// reason. The asset manager gives it back to whoever asked for the file and hands it to their callbacks.
class Download : public Object {
public:
    enum class State { Loading, Complete, Failed };

    /// The formats a file is fetched in: text, the usual one, or raw bytes (the game data).
    static constexpr std::string_view TEXT = "text";
    static constexpr std::string_view BINARY = "binary";

    Download(std::string path, std::string format) : _path(std::move(path)), _format(std::move(format)) {}

    static bool isFormat(std::string_view format) { return format == TEXT || format == BINARY; }

    const std::string& path() const { return _path; }
    const std::string& format() const { return _format; }
    State state() const { return _state; }
    /// The file, as text or as bytes as the format says; empty unless complete.
    const Bytes& data() const { return _data; }
    /// Empty unless failed.
    const DownloadFailure& failure() const { return _failure; }

    /// For the one who fetches: the end of the download. A download ends once; later calls change nothing and say
    /// false.
    bool complete(Bytes data);
    bool fail(int status, std::string message);

private:
    std::string _path;
    std::string _format;
    State _state = State::Loading;
    Bytes _data;
    DownloadFailure _failure;
};

} // namespace lumbrook
