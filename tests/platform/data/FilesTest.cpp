/*
 * Exercises file storage on real temporary folders: names confined to a Folder, contents replaced
 * whole, one lock holder at a time, and a fallback folder for a run. A FileReplacer takes contents
 * through replace and syncs them on a thread of its own, so a test calls settle before it looks at
 * the file, and takeFault to learn of a failed sync. A hook given to the constructor stands in for
 * the sync, which lets tests watch or break it. After a killed process, finishLeftover completes
 * what was under way.
 */
#include "platform/data/Files.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace lumbrook {
namespace {

namespace fs = std::filesystem;

TEST(Folder, NoNameLeadsOutOfIt) {
    const TemporaryFolder outside;
    fs::create_directories(outside.path() / "data/assets");
    // The name begins with "data", so comparing paths as plain text, without regard to where a
    // component ends, would take it for the folder itself.
    fs::create_directories(outside.path() / "data2");
    replaceFile(outside.path() / "data2/secret", "secret");
    // The name "link/secret" has no dots in it; only following the link shows that it leads out.
    fs::create_directory_symlink(outside.path() / "data2", outside.path() / "data/link");
    const Folder folder(outside.path() / "data/");
    folder.write("assets/a", "inside");

    // A leading slash means the folder itself, a query is cut off, and ".." is fine as long as the
    // result stays inside.
    for (const char* name : {"assets/a", "/assets/a", "./assets/a?rev=3", "assets/../assets/a"})
        EXPECT_EQ(folder.read(name), "inside") << name;
    for (const std::string& name :
         std::vector<std::string>{"../data2/secret", "/assets/../../data2/secret", "link/secret", "none/../link/secret",
                                  outside.path() / "data2/secret"}) {
        EXPECT_FALSE(folder.exists(name)) << name;
        EXPECT_THROW(folder.read(name), DataError) << name;
        EXPECT_THROW(folder.write(name, "x"), DataError) << name;
    }
}

TEST(Folder, WritesForItsOwnerAloneAndDespiteALeftoverOfACrash) {
    const TemporaryFolder place;
    const Folder folder(place.path());
    // Writing "users" must overwrite this leftover and move it away, which is why the name no
    // longer exists afterwards.
    folder.write("users.tmp", "half a file");
    folder.write("users", "whole");
    EXPECT_EQ(folder.read("users"), "whole");
    EXPECT_FALSE(folder.exists("users.tmp"));
    EXPECT_EQ(fs::status(place.path() / "users").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileReplacer, PutsTheLastOfWritesInARowInPlaceAndNothingBeside) {
    const TemporaryFolder place;
    const fs::path path = place.path() / "users";
    replaceFile(path, "old");
    {
        FileReplacer replacer(path);
        for (const char* content : {"one", "two", "three"})
            replacer.replace(content);
        // The thread works at its own pace, so without this the file could still hold "old" or an
        // earlier content.
        replacer.settle();
        EXPECT_EQ(readFile(path), "three");
        EXPECT_EQ(replacer.takeFault(), "");
        // No settle follows: the destructor has to finish this write.
        replacer.replace("four");
    }
    EXPECT_EQ(readFile(path), "four") << "the last write before the end is put in place";
    EXPECT_EQ(std::distance(fs::directory_iterator(place.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileReplacer, AKillAtOnceAfterAWriteLosesNothing) {
    const TemporaryFolder place;
    const fs::path path = place.path() / "users";
    replaceFile(path, "old");
    // The kill meets the thread at a different point from round to round. The file holds the
    // previous round's content by then, so a lost write would show as, say, "round 4" where "round
    // 5" is due.
    for (int round = 0; round < 10; ++round) {
        const std::string content = "round " + std::to_string(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGKILL runs no destructors and flushes no buffers, so what survives is what replace
            // had handed to the system before it returned.
            FileReplacer replacer(path);
            replacer.replace(content);
            raise(SIGKILL); // Wherever the thread has got to.
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Makes sure that the child died by the signal and did not leave in some other way.
        ASSERT_TRUE(WIFSIGNALED(status));
        FileReplacer::finishLeftover(path);
        EXPECT_EQ(readFile(path), content);
        EXPECT_FALSE(fs::exists(place.path() / "users.new"));
        EXPECT_FALSE(fs::exists(place.path() / "users.sync"));
    }
}

/// What an open file holds, whichever way it was opened.
Bytes contentOf(int descriptor) {
    // Opening the descriptor's entry under /proc reads the file from its start, even if it has
    // been renamed since or the descriptor is open for writing alone.
    return readFile("/proc/self/fd/" + std::to_string(descriptor));
}

TEST(FileReplacer, PutsEachContentThatItSyncsInPlaceThoughANewerOneComesDuringEverySync) {
    const TemporaryFolder place;
    const fs::path path = place.path() / "users";
    replaceFile(path, "old");
    std::vector<Bytes> heldAtEachSync;
    int written = 0;
    // Declared ahead of its construction because the hook below calls replace on it. The hook
    // first runs after "write 0" is handed over, when the pointer is set.
    std::unique_ptr<FileReplacer> replacer;
    replacer = std::make_unique<FileReplacer>(path, [&](int descriptor) {
        heldAtEachSync.push_back(readFile(path));
        // This replace runs inside a sync, on the thread that syncs, so it must not wait for that
        // sync to end. Four of them after "write 0" make five syncs.
        if (written < 4) // Writes that come faster than the disk.
            replacer->replace("write " + std::to_string(++written));
        return FileReplacer::syncToDisk(descriptor);
    });
    replacer->replace("write 0");
    replacer->settle();
    EXPECT_EQ(heldAtEachSync, (std::vector<Bytes>{"old", "write 0", "write 1", "write 2", "write 3"}))
        << "the file falls back by no more than the write being synced";
    EXPECT_EQ(readFile(path), "write 4");
    EXPECT_EQ(replacer->takeFault(), "");
}

TEST(FileReplacer, NeverPutsInPlaceAContentThatWasNotSynced) {
    const TemporaryFolder place;
    const fs::path path = place.path() / "users";
    replaceFile(path, "old");
    // Put in place by replaceFile, which does not go through the hook, so it counts as synced from
    // the start.
    std::set<Bytes> synced{"old"};
    std::vector<Bytes> heldUnsynced;
    {
        FileReplacer replacer(path, [&](int descriptor) {
            // Looks at the file before noting the new content: whatever it holds now must have
            // passed through an earlier call of this hook. The test reads the results after the
            // replacer is gone, so the two threads do not touch them at once.
            if (const Bytes held = readFile(path); !synced.contains(held))
                heldUnsynced.push_back(held);
            synced.insert(contentOf(descriptor));
            return FileReplacer::syncToDisk(descriptor);
        });
        // Writes race the thread's turns, and the numbers of the files that they replace come free for the next.
        for (int write = 0; write < 2000; ++write)
            replacer.replace("write " + std::to_string(write));
        replacer.settle();
    }
    EXPECT_THAT(heldUnsynced, testing::IsEmpty());
    EXPECT_EQ(readFile(path), "write 1999");
}

TEST(FileReplacer, ASyncThatFailsIsToldAndTheNextWriteMakesUpForIt) {
    const TemporaryFolder place;
    const fs::path path = place.path() / "users";
    replaceFile(path, "old");
    bool isDiskBroken = true;
    FileReplacer replacer(path, [&](int descriptor) {
        return isDiskBroken ? std::make_error_code(std::errc::io_error) : FileReplacer::syncToDisk(descriptor);
    });
    replacer.replace("lost");
    replacer.settle();
    EXPECT_THAT(replacer.takeFault(), testing::HasSubstr("users.sync: Input/output error"));
    EXPECT_EQ(replacer.takeFault(), "") << "told once";
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(readFile(place.path() / "users.sync"), "lost") << "kept for a start, which checks it whole";

    // Changed after settle, while no sync is running, because the hook reads it on the other
    // thread.
    isDiskBroken = false;
    replacer.replace("again");
    replacer.settle();
    EXPECT_EQ(readFile(path), "again");
    // The single entry shows that the kept "users.sync" has gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(place.path()), fs::directory_iterator()), 1);
}

TEST(FolderLock, AdmitsOneHolderAtATime) {
    const TemporaryFolder place;
    const fs::path data = place.path() / "new/data";
    {
        const FolderLock first(data);
        EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
        // The lock holds against a second holder in the same process as well. The braces matter:
        // with parentheses the statement would declare a variable named data.
        EXPECT_THROW(FolderLock{data}, DataError);
    }
    EXPECT_NO_THROW(FolderLock{data});
}

TEST(RunFolder, IsTheFolderAskedForWhereThatCanBeWritten) {
    const TemporaryFolder place;
    const fs::path data = place.path() / "new/data";
    const RunFolder run(data);
    EXPECT_EQ(run.path(), data);
    EXPECT_EQ(run.fault(), "");
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::directory_iterator(data), fs::directory_iterator()) << "the probe is left behind";
}

TEST(RunFolder, ElsewhereIsATemporaryOneThatGoesWithTheRun) {
    const TemporaryFolder place;
    // A plain file where a parent folder is needed makes creation fail whatever the user's rights,
    // even for root.
    replaceFile(place.path() / "file", "");
    fs::path used;
    {
        const RunFolder run(place.path() / "file/data");
        used = run.path();
        EXPECT_NE(run.fault(), "");
        EXPECT_NO_THROW(Folder(used).write("users", "x"));
    }
    EXPECT_FALSE(fs::exists(used));
}

} // namespace
} // namespace lumbrook
