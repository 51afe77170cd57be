/*
 * Checks FileStorage against real files in a temporary folder: where records go, what happens to
 * content that cannot be read, and what is left after a failed write. A test usually puts files in
 * place, opens a record through storageFor(), flushes it and then looks at the folder. A new
 * FileStorage stands for the next start of the game, as it has to read from disk what an earlier
 * one wrote. Two tests lower the process's limit on file size for a while to make writes fail.
 */
#include "platform/posix/FileStorage.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

namespace tobrik::platform {
namespace {

using enum LocalStorage::Scope;

class FileStorageTest : public testing::Test {
protected:
    // The first folder is shared by all servers and holds the DEVICE records. The second is a
    // folder within it, named after the server, for the SERVER records.
    FileStorage storageFor(std::string_view server) const { return {mFolder.path(), mFolder.path(server)}; }

    test::TemporaryFolder mFolder;
};

TEST_F(FileStorageTest, KeepsRecordsAndKeepsServersApart) {
    FileStorage first = storageFor("one");
    for (const auto scope : {DEVICE, SERVER}) {
        first.open("record", scope).data()["value"] = 7;
        // This opens the record a second time, so open() must give the same store again for the
        // value set above to be written.
        EXPECT_TRUE(first.open("record", scope).flush());
    }
    EXPECT_EQ(storageFor("one").open("record", SERVER).data()["value"], 7);
    EXPECT_EQ(storageFor("two").open("record", DEVICE).data()["value"], 7);
    EXPECT_TRUE(storageFor("two").open("record", SERVER).data().empty());
}

TEST_F(FileStorageTest, SetsUnreadableStoresAside) {
    // The first text is cut off and the second is no object. The third is valid JSON, but nested
    // 50,000 deep, which must be refused rather than exhaust the stack. The copies of earlier
    // rounds stay, so each round gets the next number.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cut": )", "record.json.broken"},
        {"[1, 2]", "record.json.broken2"},
        {R"({"deep":)" + std::string(50000, '[') + std::string(50000, ']') + "}", "record.json.broken3"},
    };
    for (const auto& [content, aside] : cases) {
        mFolder.write("record.json", content);
        FileStorage storage = storageFor("one");
        EXPECT_TRUE(storage.open("record", DEVICE).data().empty());
        EXPECT_TRUE(storage.open("record", DEVICE).flush());
        EXPECT_EQ(mFolder.read(aside), content);
    }
}

TEST_F(FileStorageTest, AServerFolderThatIsAFileIsLeftAloneAndNamedAsTheReason) {
    mFolder.write("one", "not a folder");
    FileStorage storage = storageFor("one");
    LocalStore& store = storage.open("record", SERVER);
    EXPECT_TRUE(store.data().empty());
    EXPECT_FALSE(store.flush());
    // A path through a file fails with "Not a directory", which differs from a record that does
    // not exist yet. The store therefore starts empty but refuses to write.
    EXPECT_EQ(store.failure(), "cannot read " + mFolder.path("one/record.json") + ": Not a directory");
    EXPECT_EQ(mFolder.read("one"), "not a folder");
}

TEST_F(FileStorageTest, TakesForACopyOnlyANameThatNoFileHas) {
    // Names that a check takes for free, as it would while another game is about to take them.
    for (const char* taken : {"record.json.broken", "record.json.replaced"}) {
        // The link's target does not exist, so a check that follows links finds nothing there,
        // while creating a file exclusively under that name fails.
        std::filesystem::create_symlink(mFolder.path("nowhere"), mFolder.path(taken));
    }
    mFolder.write("record.json", "[");
    FileStorage storage = storageFor("one");
    // The unreadable file goes to the next free "broken" name, and the data passed here to the
    // next free "replaced" name.
    EXPECT_TRUE(storage.open("record", DEVICE).setAside({{"kept", 1}}));

    EXPECT_TRUE(std::filesystem::is_symlink(mFolder.path("record.json.broken")));
    EXPECT_TRUE(std::filesystem::is_symlink(mFolder.path("record.json.replaced")));
    EXPECT_EQ(mFolder.read("record.json.broken2"), "[");
    EXPECT_EQ(nlohmann::json::parse(mFolder.read("record.json.replaced2")), nlohmann::json({{"kept", 1}}));
}

TEST_F(FileStorageTest, ClearsAwayOnlyOldUnfinishedWrites) {
    // The times are set after writing, since a write would renew them. Age alone is no reason to
    // delete: the broken copy is just as old and stays.
    const auto yesterday = std::filesystem::file_time_type::clock::now() - std::chrono::days(1);
    std::filesystem::last_write_time(mFolder.write("record.json.unfinished-old", "{"), yesterday);
    std::filesystem::last_write_time(mFolder.write("record.json.broken", "{"), yesterday);
    mFolder.write("record.json.unfinished-new", "{");
    EXPECT_TRUE(storageFor("one").open("record", DEVICE).data().empty());
    EXPECT_EQ(mFolder.read("record.json.unfinished-old"), "");
    EXPECT_EQ(mFolder.read("record.json.unfinished-new"), "{");
    EXPECT_EQ(mFolder.read("record.json.broken"), "{");
}

TEST_F(FileStorageTest, FullDiskLeavesTheOldRecord) {
    mFolder.write("record.json", R"({"value":1})");
    FileStorage storage = storageFor("one");
    storage.open("record", DEVICE).data()["value"] = std::string(1000, 'x');

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. A process without privileges could not raise the hard limit
    // again.
    const rlimit tiny{100, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool flushed = storage.open("record", DEVICE).flush();
    // The limit holds for every file the process writes, so it is lifted before the checks can
    // report anything.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(storage.open("record", DEVICE).failure(),
              "cannot write " + mFolder.path("record.json") + ": File too large");
    EXPECT_EQ(mFolder.read("record.json"), R"({"value":1})");
    // A leftover unfinished file would be a third entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.path()), {}), 2) << "the file and its spare";
}

// A spare that is behind names what the record named before, which may since be gone: it must not stand in for it.
TEST_F(FileStorageTest, ASpareThatCannotBeRenewedIsNotLeftBehind) {
    // The record has 10 + 1000 + 2 = 1012 bytes, so no copy of it fits within the limit of 100.
    const std::string record = R"({"value":")" + std::string(1000, 'x') + R"("})";
    mFolder.write("record.json", record);
    mFolder.write("record.json.spare", R"({"value":1})");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    FileStorage storage = storageFor("one");
    const bool flushed = storage.open("record", DEVICE).flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    // The record itself is intact on disk, so failing to renew the spare does not make the flush
    // fail.
    EXPECT_TRUE(flushed);
    EXPECT_FALSE(std::filesystem::exists(mFolder.path("record.json.spare")));
    // Nothing has changed in the data since, yet this flush must still bring the missing spare
    // back.
    EXPECT_TRUE(storage.open("record", DEVICE).flush());
    EXPECT_EQ(mFolder.read("record.json.spare"), record) << "renewed once it can be";
}

} // namespace
} // namespace tobrik::platform
