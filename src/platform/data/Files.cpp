#include "platform/data/Files.h"

#include "platform/data/Url.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace lumbrook {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

[[noreturn]] void fail(const fs::path& path, std::error_code error = {errno, std::generic_category()}) {
    throw DataError(fmt::format("{}: {}", path.string(), error.message()));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY)) {
        if (_descriptor < 0)
            fail(path);
    }
    /// One that is not open when there is no such file.
    static OpenFile ifThere(const fs::path& path, int flags) {
        OpenFile file(open(path.c_str(), flags | O_CLOEXEC));
        if (!file.isOpen() && errno != ENOENT)
            fail(path);
        return file;
    }
    OpenFile(OpenFile&& other) noexcept : _descriptor(other.keepOpen()) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    bool isOpen() const { return _descriptor >= 0; }
    int descriptor() const { return _descriptor; }
    int keepOpen() { return std::exchange(_descriptor, -1); }

private:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

/// A new file with that content, handed to the system but not yet synced to the disk.
OpenFile writeNew(const fs::path& path, BytesView content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    while (!content.empty()) {
        const ssize_t count = write(file.descriptor(), content.data(), content.size());
        if (count >= 0)
            content.remove_prefix(count);
        else if (errno != EINTR)
            fail(path);
    }
    return file;
}

void writeThrough(const fs::path& path, BytesView content) {
    const OpenFile file = writeNew(path, content);
    if (fsync(file.descriptor()) != 0)
        fail(path);
}

fs::path besides(const fs::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

fs::path resolve(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
    if (error)
        fail(path, error);
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

} // namespace

Bytes readFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    Bytes content;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t count = read(file.descriptor(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), count);
        else if (errno != EINTR)
            fail(path);
    }
    return content;
}

void replaceFile(const fs::path& path, BytesView content) {
    const fs::path temporary = besides(path, ".tmp");
    unlink(temporary.c_str()); // A crash may have left one.
    try {
        writeThrough(temporary, content);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            fail(path);
    } catch (const DataError&) {
        unlink(temporary.c_str());
        throw;
    }
}

std::error_code FileReplacer::syncToDisk(int descriptor) {
    return fsync(descriptor) == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

void FileReplacer::finishLeftover(const fs::path& path, Leftover from) {
    const fs::path syncing = leftoverName(path.string(), Leftover::Sync);
    // Renamed one step at a time, as the thread does, so that a kill on the way leaves a state that a start knows.
    // A name that is gone has been moved on meanwhile, by a replacer still running on the folder.
    const auto moveOn = [](const fs::path& from, const fs::path& to) {
        const OpenFile file = OpenFile::ifThere(from, O_RDONLY);
        if (!file.isOpen())
            return;
        if (fsync(file.descriptor()) != 0)
            fail(from);
        if (rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT)
            fail(from);
    };
    if (from == Leftover::New)
        moveOn(leftoverName(path.string()), syncing);
    moveOn(syncing, path);
}

void FileReplacer::replace(BytesView content) {
    const fs::path temporary = besides(_path, ".tmp");
    const fs::path leftover = leftoverName(_path.string());
    unlink(temporary.c_str()); // A kill may have left one.
    try {
        OpenFile file = writeNew(temporary, content);
        {
            const std::scoped_lock lock(_mutex);
            // Whole now: renamed, it replaces a content that still waits, which the thread then never takes.
            if (rename(temporary.c_str(), leftover.c_str()) != 0)
                fail(temporary);
            if (_waiting >= 0)
                close(_waiting);
            _waiting = file.keepOpen();
            if (!_worker.joinable())
                _worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
        }
        _changed.notify_all();
    } catch (const DataError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void FileReplacer::settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting < 0 && !_isBusy; });
}

std::string FileReplacer::takeFault() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_fault, {});
}

void FileReplacer::work(const std::stop_token& stop) {
    while (true) {
        int descriptor = -1;
        bool isTaken = false;
        {
            std::unique_lock lock(_mutex);
            // A stop is heard only once nothing waits.
            if (!_changed.wait(lock, stop, [this] { return _waiting >= 0; }))
                return;
            descriptor = std::exchange(_waiting, -1);
            isTaken = takeWaiting();
            _isBusy = true;
        }
        if (isTaken)
            putInPlace(descriptor);
        close(descriptor);
        {
            const std::scoped_lock lock(_mutex);
            _isBusy = false;
        }
        _changed.notify_all();
    }
}

bool FileReplacer::takeWaiting() {
    // Under the lock "NAME.new" is the file of _waiting: only replace() renames onto it, and sets _waiting with it.
    const fs::path leftover = leftoverName(_path.string());
    if (rename(leftover.c_str(), leftoverName(_path.string(), Leftover::Sync).c_str()) == 0)
        return true;
    // Gone only when a start on the same folder has put it in place; otherwise it waits there for the next start.
    if (errno != ENOENT)
        _fault = fmt::format("{}: {}", leftover.string(), std::error_code(errno, std::generic_category()).message());
    return false;
}

void FileReplacer::putInPlace(int descriptor) {
    const fs::path syncing = leftoverName(_path.string(), Leftover::Sync);
    // Neither the frame nor the lock waits for the disk.
    if (const std::error_code error = _sync(descriptor)) {
        // It stays: the system may still hold it whole, which the next start checks; a newer content takes its name.
        noteFault(syncing, error);
        return;
    }
    if (rename(syncing.c_str(), _path.c_str()) != 0 && errno != ENOENT)
        noteFault(syncing, std::error_code(errno, std::generic_category()));
}

void FileReplacer::noteFault(const fs::path& path, std::error_code error) {
    const std::scoped_lock lock(_mutex);
    _fault = fmt::format("{}: {}", path.string(), error.message());
}

fs::path Folder::locate(std::string_view name) const {
    const fs::path root = resolve(_root);
    const fs::path path = resolve((root / fs::path(url::withoutQuery(name)).relative_path()).lexically_normal());
    if (name.find('\0') != name.npos || std::ranges::mismatch(root, path).in1 != root.end())
        throw DataError(fmt::format("\"{}\" leads out of {}", name, root.string()));
    return path;
}

bool Folder::exists(std::string_view name) const {
    try {
        std::error_code ignored;
        return fs::exists(locate(name), ignored);
    } catch (const DataError&) {
        return false;
    }
}

Bytes Folder::read(std::string_view name) const {
    return readFile(locate(name));
}

void Folder::write(std::string_view name, BytesView content) const {
    replaceFile(locate(name), content);
}

std::string Folder::setAside(std::string_view name) const {
    std::string freeName = fmt::format("{}.damaged", name);
    for (int number = 2; exists(freeName); ++number)
        freeName = fmt::format("{}.damaged{}", name, number);
    const fs::path from = locate(name);
    const fs::path to = locate(freeName);
    if (rename(from.c_str(), to.c_str()) != 0)
        fail(from);
    return freeName;
}

namespace {

/// Makes a missing folder, for its owner alone.
void makeFolder(const fs::path& folder, std::error_code& error) {
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
}

/// Why files cannot be made in a folder, which is created if need be; empty when they can.
std::string writeFault(const fs::path& folder) {
    std::error_code error;
    makeFolder(folder, error);
    if (error)
        return error.message();
    std::string probe = folder / ".writable-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return std::error_code(errno, std::generic_category()).message();
    close(descriptor);
    fs::remove(probe, error);
    return {};
}

} // namespace

RunFolder::RunFolder(fs::path wanted) : _path(std::move(wanted)), _fault(writeFault(_path)) {
    if (_fault.empty())
        return;
    std::string copy = fs::temp_directory_path() / "lumbrook-XXXXXX";
    if (!mkdtemp(copy.data()))
        fail(copy);
    std::error_code unreadable; // What cannot be read is left out, as if it were not there.
    fs::copy(_path, copy, fs::copy_options::recursive, unreadable);
    _path = copy;
}

RunFolder::~RunFolder() {
    std::error_code ignored;
    if (!_fault.empty())
        fs::remove_all(_path, ignored);
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    makeFolder(folder, error);
    if (error)
        fail(folder, error);

    // The system releases the lock with the process, so a crash leaves nothing to clear away.
    OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    if (flock(directory.descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            fail(folder);
        throw DataError(fmt::format("Another copy of the game is already running on {}", folder.string()));
    }
    _descriptor = directory.keepOpen();
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

fs::path defaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "lumbrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/lumbrook";
    throw DataError("There is no home folder to keep the game's files in; name a folder with --data");
}

} // namespace lumbrook
