/*
 * Checks how users and game data are kept in files, and which file a new manager trusts after a
 * crash, a full disk or a damaged write. New content goes to "users.tmp" first and passes through
 * "users.new" and "users.sync" before it ends up as "users"; settle() waits until that is done.
 * Tests imitate a restart by making another manager on the same folder with start(), and imitate a
 * crash by laying out the files it would have left. Reading "users" directly therefore calls for
 * settle() first, while a new manager finds the latest write without it.
 */
#include "core/managers/MobileStorageManager.h"

#include "platform/data/Amf3.h"
#include "support/PlatformTest.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace lumbrook {
namespace {

/// While one exists no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit stays as it was, since an unprivileged process could not raise it again.
        // The limit holds for the whole process, whichever thread does the writing.
        const rlimit limit{8, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back up before the signal gets its old handler, so no write can meet the
        // low limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Initialised before the constructor's body runs, so the signal is ignored by the time the
    // limit drops. By default SIGXFSZ ends the process; when it is ignored, the write fails with
    // an error that the storage can handle.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageManagerTest : public PlatformTest {
protected:
    static Ref<MobileStorageManager> start() { return make<MobileStorageManager>("users"); }
    // Gives the file as JSON text. Without settle() the latest content could still be waiting
    // under another name.
    std::string usersFile() const {
        storage->settle();
        return json::write(amf3::decode(folder.read("users")));
    }

    const Folder& folder = services().files->data;
    Ref<MobileStorageManager> storage = start();
};

TEST_F(StorageManagerTest, EachUserKeepsARecordAcrossRestarts) {
    EXPECT_EQ(storage->activeUser(), "unidentified");
    EXPECT_EQ(usersFile(), R"({"activeUser":"unidentified"})");
    storage->userData().set("music", false);
    storage->setActiveUser("ann");
    storage->userData().set("coins", 5);
    storage->setBoolProperty("FBLL");

    // The new manager is made before the old one is released, so what it reads was written by the
    // calls above and not by a destructor.
    storage = start();
    EXPECT_TRUE(storage->hasBoolProperty("FBLL"));
    EXPECT_EQ(json::write(storage->userData()), R"({"coins":5})");
    storage->setActiveUser("unidentified");
    EXPECT_EQ(json::write(storage->userData()), R"({"music":false})");
}

/// Keeps every users file that it is asked to write.
class RecordingStorage : public StorageManager {
public:
    std::vector<std::string> written;

protected:
    // Stored as text at the moment of the call, so later changes to the live data do not alter
    // earlier entries.
    void writeUsers(const Value& data) override { written.push_back(json::write(data)); }
};

TEST(StorageManager, AFirstRecordWritesTheUsersObjectAndThenTheRecord) {
    const auto storage = make<RecordingStorage>();
    storage->setActiveUser("ann");
    storage->userData();
    EXPECT_EQ(storage->written,
              (std::vector<std::string>{R"({"activeUser":"ann"})", R"({"activeUser":"ann","users":{}})",
                                        R"({"activeUser":"ann","users":{"ann":{}}})"}));
}

TEST_F(StorageManagerTest, UnchangedBytesAreNotWrittenAgain) {
    storage->userData();
    storage->settle();
    folder.write("users", "marker");
    // The marker differs from anything the storage would write. It stays because the flush
    // compares the data with what was last written, not with what the file holds now.
    storage->flushData();
    storage->settle(); // A write would be in place by now.
    EXPECT_EQ(folder.read("users"), "marker");
}

TEST_F(StorageManagerTest, AFullDiskLeavesBothFilesWholeAndTheNextFlushCatchesUp) {
    storage->userData().set("coins", 5);
    storage->flushData();
    storage->cacheGameData("old", 1, "v1", {});
    {
        const FullDisk fullDisk;
        storage->userData().set("coins", 6);
        storage->flushData();
        storage->cacheGameData("new", 2, "v1", {});
    }
    EXPECT_EQ(start()->userData()["coins"].toInt(), 5);
    EXPECT_EQ(start()->gameData().toText(), "old");
    EXPECT_FALSE(folder.exists("users.tmp"));
    // The data has not changed since the failed flush. It is written now only because a failed
    // write does not count as the last one written; otherwise this flush would be skipped as
    // unchanged.
    storage->flushData();
    EXPECT_EQ(start()->userData()["coins"].toInt(), 6);
}

TEST_F(StorageManagerTest, AFailedWriteIsLoggedAndTheDataInMemoryStays) {
    // A folder where each file's new content would be written.
    for (const char* name : {"users.tmp", "usersGameData.tmp"})
        std::filesystem::create_directory(folder.locate(name));
    testing::internal::CaptureStderr();
    storage->userData().set("coins", 5);
    storage->flushData();
    storage->cacheGameData("data", 1, "v1", {});
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, testing::HasSubstr("Cannot write users data to file: "));
    EXPECT_THAT(logged, testing::HasSubstr("Cannot write game data to file: "));
    EXPECT_EQ(storage->userData()["coins"].toInt(), 5);
    EXPECT_EQ(storage->gameData().toText(), "data");
    EXPECT_FALSE(folder.exists("users"));
}

TEST_F(StorageManagerTest, AStartFindsTheLastWriteHoweverFarTheDiskHasGot) {
    // Nothing settles inside the loop, so each new manager may meet the last write at a different
    // stage on its way to "users", and must still read the newest number.
    for (int coins = 1; coins <= 20; ++coins) {
        storage->userData().set("coins", coins);
        storage->flushData();
        EXPECT_EQ(start()->userData()["coins"].toInt(), coins);
    }
    storage->settle();
    for (const char* name : {"users.new", "users.sync", "users.tmp"})
        EXPECT_FALSE(folder.exists(name)) << name;
    EXPECT_EQ(start()->userData()["coins"].toInt(), 20);
}

// What forks the game, as the levels tool does for every game it plays, settles the storage first.
TEST_F(StorageManagerTest, ASettledStorageKeepsNoThreadThatACopyOfTheProcessCouldWaitOn) {
    // Linux lists one entry per thread in this directory. The count matters because a fork copies
    // just the calling thread: a child that waited for a writer thread would wait forever.
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    storage->settle();
    const auto before = threads();
    for (int coins = 1; coins <= 2; ++coins) {
        storage->userData().set("coins", coins);
        storage->flushData();
        // The writer may have come and gone already on a busy machine, so only what settling leaves is counted.
        storage->settle();
        EXPECT_EQ(threads(), before);
        EXPECT_EQ(start()->userData()["coins"].toInt(), coins);
    }
}

TEST_F(StorageManagerTest, AStartTakesTheWholeWriteThatAKillOrAPowerCutLeft) {
    const auto users = [](int coins) {
        return amf3::encode(Value::object(
            {{"activeUser", "ann"}, {"users", Value::object({{"ann", Value::object({{"coins", coins}})}})}}));
    };
    // The first half of a valid encoding, which stands for a write that was cut off and cannot be
    // decoded.
    const Bytes half = users(3).substr(0, users(3).size() / 2);
    struct Case {
        const char* what;
        // What the folder holds when the manager starts.
        std::vector<std::pair<std::string, Bytes>> files;
        int coins;
        // Files that must have exactly this content after the start; a file not listed here is not
        // compared.
        std::vector<std::pair<std::string, Bytes>> after;
    };
    // The start takes the newest whole file: "users.new" before "users.sync" before "users", while
    // "users.tmp" is not read at all. With 1 in "users", 2 in "users.sync" and half of 3 in
    // "users.new", the result is 2, and the half is set aside as "users.new.damaged". Extra bytes
    // after a complete value count as damage too. Where no whole file is left, coins reads as 0.
    const Case cases[] = {
        {"killed after the write, before the rename",
         {{"users", users(1)}, {"users.new", users(2)}},
         2,
         {{"users", users(2)}}},
        {"killed before the first rename", {{"users.new", users(2)}}, 2, {{"users", users(2)}}},
        {"killed in the middle of a write", {{"users", users(1)}, {"users.tmp", half}}, 1, {{"users", users(1)}}},
        {"killed in the middle of the write after one",
         {{"users", users(1)}, {"users.new", users(2)}, {"users.tmp", half}},
         2,
         {{"users", users(2)}}},
        {"a power cut before the sync",
         {{"users", users(1)}, {"users.new", "garbage"}},
         1,
         {{"users", users(1)}, {"users.new.damaged", "garbage"}}},
        {"a power cut on the first write", {{"users.new", half}}, 0, {{"users.new.damaged", half}}},
        {"a power cut that cut the write short",
         {{"users", users(1)}, {"users.new", users(2).substr(0, users(2).size() - 1)}},
         1,
         {{"users", users(1)}}},
        {"a power cut that left the write longer than it was",
         {{"users", users(1)}, {"users.new", users(2) + Bytes(8, '\0')}},
         1,
         {{"users", users(1)}, {"users.new.damaged", users(2) + Bytes(8, '\0')}}},
        {"killed in the sync", {{"users", users(1)}, {"users.sync", users(2)}}, 2, {{"users", users(2)}}},
        {"killed in the sync, with the next write waiting",
         {{"users", users(1)}, {"users.sync", users(2)}, {"users.new", users(3)}},
         3,
         {{"users", users(3)}}},
        {"a power cut in the sync, with the next write waiting",
         {{"users", users(1)}, {"users.sync", users(2)}, {"users.new", half}},
         2,
         {{"users", users(2)}, {"users.new.damaged", half}}},
        {"a power cut in the sync",
         {{"users", users(1)}, {"users.sync", half}},
         1,
         {{"users", users(1)}, {"users.sync.damaged", half}}},
    };
    for (const Case& each : cases) {
        // The previous manager has to be gone before the files are laid out, so that it can
        // neither write nor rename any of them.
        storage = nullptr;
        for (const char* name :
             {"users", "users.new", "users.sync", "users.tmp", "users.new.damaged", "users.sync.damaged"})
            std::filesystem::remove(folder.locate(name));
        for (const auto& [name, content] : each.files)
            folder.write(name, content);

        storage = start();
        for (const auto& [name, content] : each.after)
            EXPECT_EQ(folder.read(name), content) << each.what << ": " << name;
        EXPECT_FALSE(folder.exists("users.new")) << each.what;
        EXPECT_FALSE(folder.exists("users.sync")) << each.what;
        // In none of the cases is "users" itself damaged, so it must not be set aside.
        EXPECT_FALSE(folder.exists("users.damaged")) << each.what;
        EXPECT_EQ(storage->userData()["coins"].toInt(), each.coins) << each.what;
        // The next write goes on from there, and leaves nothing half made beside the file.
        storage->userData().set("coins", 4);
        // No case starts with 4 coins, so reading 4 back proves that this write arrived, even
        // where a half-made "users.tmp" was left behind.
        storage->flushData();
        storage->settle();
        EXPECT_EQ(start()->userData()["coins"].toInt(), 4) << each.what;
        EXPECT_FALSE(folder.exists("users.tmp")) << each.what;
    }
}

TEST_F(StorageManagerTest, UndecodableUsersFilesAreSetAsideNotDestroyed) {
    // This decodes without error, but to a list. Users data has to be an object, so it is treated
    // like garbage.
    const Bytes notAnObject = amf3::encode(Value::list({1}));
    for (const Bytes& damaged : {Bytes("garbage"), notAnObject}) {
        folder.write("users", damaged);
        testing::internal::CaptureStderr();
        EXPECT_EQ(start()->activeUser(), "unidentified");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot read users data from file: "));
    }
    EXPECT_EQ(folder.read("users.damaged"), "garbage");
    // A second damaged file gets a number, so that it does not replace the one set aside earlier.
    EXPECT_EQ(folder.read("users.damaged2"), notAnObject);
    EXPECT_EQ(usersFile(), R"({"activeUser":"unidentified"})");
}

TEST_F(StorageManagerTest, GameDataIsCachedOncePerRevisionAndVersion) {
    EXPECT_EQ(storage->additionalData(), nullptr);
    storage->cacheGameData("first", 0, "v1", Value::object({{"experimentRev", 4}}));
    // Revision 0 and version "v1" are already cached, so this call changes nothing. Further down,
    // "v2" replaces the data although the revision is still 0.
    storage->cacheGameData("ignored", 0, "v1", {});
    // Changes the cached data in memory through the returned pointer; updateGameData() is what
    // saves it for the next start.
    storage->additionalData()->set("isBuyer", true);
    storage->updateGameData();

    storage = start();
    EXPECT_EQ(storage->gameData().toText(), "first");
    EXPECT_EQ(storage->experimentRev(), 4);
    EXPECT_TRUE(storage->isBuyer());
    storage->cacheGameData("second", 0, "v2", {});
    EXPECT_EQ(start()->gameData().toText(), "second");
}

TEST_F(StorageManagerTest, EachFlushIsWrittenBeforeItReturns) {
    storage->userData();
    std::vector<int> during;
    // Both flushes happen inside one task of a single frame. If flushing were put off to the end
    // of the task or frame, the file read after each settle() would not yet hold 1 and then 2. The
    // captured references stay valid because the step below runs the task before the test ends.
    runtime().post({storage, [&] {
                        for (const int coins : {1, 2}) {
                            storage->userData().set("coins", coins);
                            storage->flushData();
                            storage->settle(); // Puts in place what was written, and nothing more.
                            during.push_back(
                                amf3::decode(folder.read("users"))["users"]["unidentified"]["coins"].toInt());
                        }
                    }});
    runtime().step();
    EXPECT_EQ(during, (std::vector<int>{1, 2}));
}

TEST_F(StorageManagerTest, LiftingASuspensionWritesOnlyTheUsersFile) {
    storage->setFlushingSuspended(true);
    storage->setActiveUser("ann");
    // Caching during a suspension writes no file, and lifting the suspension does not make up for
    // it, unlike the change of user, which is written then.
    storage->cacheGameData("data", 1, "v1", {});
    EXPECT_FALSE(folder.exists("users"));
    storage->setFlushingSuspended(false);
    EXPECT_EQ(usersFile(), R"({"activeUser":"ann"})");
    EXPECT_FALSE(folder.exists("usersGameData"));
}

} // namespace
} // namespace lumbrook
