#pragma once

#include "platform/data/Bytes.h"

#include <filesystem>

namespace lumbrook {

/// A whole file. Throws DataError.
Bytes readFile(const std::filesystem::path& path);
/// Replaces a file in one step, readable by its owner alone: after a failure or a power cut it holds either its old
/// content or the new. Throws DataError.
void replaceFile(const std::filesystem::path& path, BytesView content);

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
