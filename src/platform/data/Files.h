#pragma once

#include "platform/data/Bytes.h"

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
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
/// then syncs that file to the disk and renames it over the file, in the order of the calls; a content that comes
/// while an earlier one still waits for the thread takes its place. A process that stops before the rename leaves
/// "NAME.new" behind, which the next start takes (finishLeftover()). A "NAME.tmp" is never more than half a file.
class FileReplacer {
public:
    static std::string leftoverName(std::string_view name) { return std::string(name) + ".new"; }
    /// Syncs a left "NAME.new" to the disk and renames it over the file; does nothing without one. Throws DataError.
    static void finishLeftover(const std::filesystem::path& path);

    explicit FileReplacer(std::filesystem::path path) : _path(std::move(path)) {}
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
    struct Waiting {
        int descriptor = -1;
        ino_t inode = 0;
    };

    void work(const std::stop_token& stop);
    void putInPlace(const Waiting& waiting);

    const std::filesystem::path _path;
    std::mutex _mutex; // Over the renames too, so that the thread never renames a newer file than it synced.
    std::condition_variable_any _changed;
    std::optional<Waiting> _waiting;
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
