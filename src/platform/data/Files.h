#pragma once

#include "platform/data/Bytes.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace lumbrook {

/// A whole file. Throws DataError.
Bytes readFile(const std::filesystem::path& path);
/// Replaces a file in one step, readable by its owner alone: after a failure or a power cut it holds either its old
/// content or the new. Throws DataError.
void replaceFile(const std::filesystem::path& path, BytesView content);

/// Replaces one file again and again, as replaceFile() does, with the wait for the disk on a thread of its own.
///
/// replace() writes the new content beside the file, as "NAME.tmp", and renames it "NAME.new" once it is whole: from
/// its return the system holds the content, so a process killed at any moment after it loses nothing. The thread
/// takes each "NAME.new" in turn by renaming it "NAME.sync", a name that only it uses, syncs that to the disk and
/// renames it over the file. So each content that the thread takes reaches the file, however fast newer ones come,
/// and the file never holds one that was not synced. A content that comes while an earlier one still waits for the
/// thread takes its place. A process that stops on the way leaves "NAME.new" or "NAME.sync", or both, of which the
/// next start takes the newest that is whole (finishLeftover()). A "NAME.tmp" is never more than half a file.
class FileReplacer {
public:
    /// Syncs an open file's content to the disk; the error when it cannot.
    using Sync = std::function<std::error_code(int descriptor)>;
    static std::error_code syncToDisk(int descriptor);

    /// The contents that a stopped replacer may have left on their way, the newest first.
    enum class Leftover { New, Sync };
    static std::string leftoverName(std::string_view name, Leftover leftover = Leftover::New) {
        return std::string(name) + (leftover == Leftover::New ? ".new" : ".sync");
    }
    /// Syncs what a stopped replacer left under the name of `from` and puts it in place by the thread's own renames,
    /// so that on its way it replaces an older "NAME.sync"; does nothing when it is not there. Throws DataError.
    static void finishLeftover(const std::filesystem::path& path, Leftover from = Leftover::New);

    explicit FileReplacer(std::filesystem::path path, Sync sync = syncToDisk)
        : _path(std::move(path)), _sync(std::move(sync)) {}
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;
    /// Puts the last content in place first.
    ~FileReplacer() = default;

    /// Throws DataError when the content cannot be written (a full disk): the file, and a content that waits, stay.
    void replace(BytesView content);
    /// Waits until the thread has put the last content in place, or failed to.
    void settle();
    /// Why the thread could not put a content in place, since the last call; empty when it could.
    std::string takeFault();

private:
    void work(const std::stop_token& stop);
    /// Under the lock: renames the waiting "NAME.new" to "NAME.sync"; false when it cannot.
    bool takeWaiting();
    void putInPlace(int descriptor);
    void noteFault(const std::filesystem::path& path, std::error_code error);

    const std::filesystem::path _path;
    const Sync _sync;
    std::mutex _mutex; // Over the renames onto "NAME.new" and from it, so that each moves the file of _waiting.
    std::condition_variable_any _changed;
    int _waiting = -1; // The descriptor of "NAME.new", open until the thread has synced it.
    bool _isBusy = false;
    std::string _fault;
    std::jthread _worker; // Last: it stops, having finished what waits, before the rest goes.
};

/// A folder that no name leads out of. Names count from its root, however they begin ("a/b", "/a/b", "./a/b"), and
/// a query ("?rev=3") is ignored.
class Folder {
public:
    explicit Folder(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& root() const { return _root; }
    /// Throws DataError for a name that leads outside, by ".." or by a link.
    std::filesystem::path locate(std::string_view name) const;
    bool exists(std::string_view name) const;

    // These throw DataError.
    Bytes read(std::string_view name) const;
    void write(std::string_view name, BytesView content) const;
    /// Renames a file to a free name beside it, which is returned.
    std::string setAside(std::string_view name) const;

private:
    std::filesystem::path _root;
};

/// The two places where the game has files.
struct Files {
    Folder package;
    Folder data;
};

/// The data folder of one run: the folder asked for, or, where that cannot be made or written, a copy of what it holds
/// in a temporary folder, which goes at the end of the run. So play goes on, but nothing of it is kept.
class RunFolder {
public:
    explicit RunFolder(std::filesystem::path wanted);
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder();

    const std::filesystem::path& path() const { return _path; }
    /// Why the folder asked for cannot be written; empty when it is the one in use.
    const std::string& fault() const { return _fault; }

private:
    std::filesystem::path _path;
    std::string _fault;
};

/// Keeps other running copies of the game out of a data folder, which it creates for its owner alone.
class FolderLock {
public:
    /// Throws DataError, with a message for the player, when the folder is in use or cannot be made.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

/// "lumbrook" in the user's XDG data folder. Throws DataError when the environment names no home.
std::filesystem::path defaultDataFolder();

} // namespace lumbrook
