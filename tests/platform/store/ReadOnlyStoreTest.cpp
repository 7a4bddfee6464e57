#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/ChildProcess.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::ChildProcess;
using store_test::TempDir;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path WithSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

std::optional<StoreValue> Find(const std::vector<StoreEntry>& entries, const std::string& key) {
    for (const StoreEntry& entry : entries) {
        if (entry.key == key) return entry.value;
    }
    return std::nullopt;
}

// Readers look at a store a running game holds, and at the one a crashed run left with its
// changes still in the log: the log is the game's to fold in at its next start.
TEST(ReadOnlyStoreTest, ReadsALiveOrCrashedStoreAndChangesNeitherItNorItsLog) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    SettingsStore::Open(file)->SetInt("doomed", 1);

    ChildProcess writer(STORE_UNFLUSHED_WRITER, {file.string()});
    ASSERT_EQ(writer.ReadLine(std::chrono::steady_clock::now() + 30s), "written");
    // The store persists on its own within a second; read while the writer holds the file.
    std::vector<StoreEntry> live;
    for (int wait = 0; wait < 50 && !Find(live, "unflushed.int"); ++wait) {
        std::this_thread::sleep_for(100ms);
        live = ReadSettingsStore(file);
    }
    EXPECT_EQ(Find(live, "unflushed.int"), StoreValue(7));
    writer.Kill();

    const std::string database = ReadBytes(file);
    const std::string log = ReadBytes(WithSuffix(file, "-wal"));
    ASSERT_FALSE(log.empty()) << "the crashed run left its changes in the log";
    const auto entries = ReadSettingsStore(file);
    EXPECT_EQ(Find(entries, "unflushed.string"), StoreValue(std::string("seven")));
    EXPECT_FALSE(Find(entries, "doomed"));
    EXPECT_EQ(ReadBytes(file), database);
    EXPECT_EQ(ReadBytes(WithSuffix(file, "-wal")), log);
}

TEST(ReadOnlyStoreTest, AMissingFileIsAnErrorAndIsNotMade) {
    TempDir dir;
    EXPECT_THROW(ReadSettingsStore(dir.Path() / "missing.db"), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// A store no game holds has no log beside it; reading it makes none, so the reader works in a
// directory it may not write to and leaves the directory as it found it.
TEST(ReadOnlyStoreTest, ReadingAClosedStoreMakesNothingBesideIt) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    SettingsStore::Open(file)->SetInt("kept", 4);
    ASSERT_FALSE(fs::exists(WithSuffix(file, "-wal")));
    const std::string database = ReadBytes(file);

    EXPECT_EQ(Find(ReadSettingsStore(file), "kept"), StoreValue(4));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"settings.db"});
    EXPECT_EQ(ReadBytes(file), database);
}

}  // namespace
}  // namespace platform
