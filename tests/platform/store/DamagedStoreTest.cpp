#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::RawDatabase;
using store_test::TempDir;
namespace fs = std::filesystem;

// Takes the size first and reads that many bytes in binary mode. A missing file makes file_size
// throw, which fails the test.
std::string ReadBytes(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the function returns. Existing content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The same count and seed give the same bytes every time, so a test can compute the expected
// content again instead of keeping a copy.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// The store is closed on return, so the callers below can cut or edit the file with nothing else
// holding it open.
void MakeStore(const fs::path& file, int keys) {
    const auto store = SettingsStore::Open(file);
    for (int i = 0; i < keys; ++i) {
        store->SetString("key." + std::to_string(i), std::string(100, 'v'));
    }
}

fs::path WithSuffix(fs::path file, const char* suffix) {
    // Appends to the name without a path separator: "settings.db" and "-wal" become
    // "settings.db-wal", the name SQLite uses for its companion file.
    return file += suffix;
}

struct DamageCase {
    const char* name;
    // Puts a file that is not a readable store at the path.
    std::function<void(const fs::path& file)> make;
    // Companion files SQLite would keep beside it, which must move with it.
    bool withCompanions = false;
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const DamageCase& c) {
    return out << c.name;
}

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {
protected:
    TempDir _dir;
    // Depends on _dir, so it must stay declared after it: members are initialized in the order of
    // declaration.
    const fs::path _file = _dir.Path() / "settings.db";
};

TEST_P(DamagedStoreTest, IsReportedOnceMovedAsideWholeAndReplacedByAnEmptyStore) {
    const DamageCase& damage = GetParam();
    damage.make(_file);
    if (damage.withCompanions) {
        WriteBytes(WithSuffix(_file, "-wal"), RandomBytes(3000, 2));
        WriteBytes(WithSuffix(_file, "-shm"), RandomBytes(1000, 3));
    }
    const std::string original = ReadBytes(_file);

    LogCapture log;
    {
        // The inner block closes the store before the directory is listed. The later check for
        // "fresh" relies on this too, as nothing here flushes.
        const auto store = SettingsStore::Open(_file);
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("fresh", 1);
    }

    // Exactly one record: silence would hide the loss of the settings, and a second line would
    // report the same damage twice.
    ASSERT_EQ(log.Records().size(), 1u);
    const LogRecord& line = log.Records().front();
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.message.find(_file.string()), std::string::npos) << line.message;

    // Besides the new store only the damaged file is left, under a new name, with whatever
    // companions SQLite kept beside it.
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(_dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name == "settings.db") {
            continue;
        }
        // This also fails if the new store leaves a "-wal" or "-shm" file of its own, since such a
        // name lacks the damaged prefix.
        EXPECT_TRUE(name.starts_with("settings.db.damaged-")) << name;
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) {
            moved.push_back(entry.path());
        }
    }
    ASSERT_EQ(moved.size(), 1u);
    const fs::path& aside = moved.front();
    // The report names the new place as well as the old one, so a reader of the log can find the
    // moved file.
    EXPECT_NE(line.message.find(aside.string()), std::string::npos) << line.message;
    EXPECT_EQ(ReadBytes(aside), original);
    if (damage.withCompanions) {
        // The companions carry the moved file's new name plus their suffix, so they still match it
        // as SQLite expects.
        EXPECT_EQ(ReadBytes(WithSuffix(aside, "-wal")), RandomBytes(3000, 2));
        EXPECT_EQ(ReadBytes(WithSuffix(aside, "-shm")), RandomBytes(1000, 3));
    }

    // The new store is a sound one: no second report, and it keeps what it was given.
    log.Clear();
    const auto reopened = SettingsStore::Open(_file);
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
    EXPECT_TRUE(log.Records().empty());
}

TEST_P(DamagedStoreTest, ReadingItForATooSaysSoAndLeavesItWhereAndAsItWas) {
    const DamageCase& damage = GetParam();
    damage.make(_file);
    if (damage.withCompanions) {
        WriteBytes(WithSuffix(_file, "-wal"), RandomBytes(3000, 2));
        WriteBytes(WithSuffix(_file, "-shm"), RandomBytes(1000, 3));
    }
    const std::string original = ReadBytes(_file);

    try {
        ReadSettingsStore(_file);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "read a damaged store";
    } catch (const DamagedSettingsStore& error) {
        EXPECT_NE(std::string(error.what()).find(_file.string()), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ReadBytes(_file), original);
    if (damage.withCompanions) {
        EXPECT_EQ(ReadBytes(WithSuffix(_file, "-wal")), RandomBytes(3000, 2));
        EXPECT_EQ(ReadBytes(WithSuffix(_file, "-shm")), RandomBytes(1000, 3));
    }
    for (const auto& entry : fs::directory_iterator(_dir.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.db.damaged-"))
            << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const fs::path& file) { WriteBytes(file, RandomBytes(8192, 1)); }, true},
        DamageCase{"TruncatedStore",
                   [](const fs::path& file) {
                       MakeStore(file, 2000);
                       fs::resize_file(file, fs::file_size(file) / 2);
                   }},
        DamageCase{"ForeignSqliteDatabase",
                   [](const fs::path& file) {
                       RawDatabase db(file);
                       db.Exec(
                           "CREATE TABLE players (name TEXT, score INTEGER);"
                           "INSERT INTO players VALUES ('ada', 3);");
                   }},
        DamageCase{"StoreOfAnotherSchemaVersion",
                   [](const fs::path& file) {
                       MakeStore(file, 3);
                       RawDatabase(file).Exec("PRAGMA user_version = 7");
                   }},
        // The store writes its header as it makes the file: an empty one was emptied.
        DamageCase{"EmptyFile", [](const fs::path& file) { WriteBytes(file, ""); }}),
    [](const ::testing::TestParamInfo<DamageCase>& test) { return std::string(test.param.name); });

// One value that cannot be read is no reason to lose the others: it reads as missing with
// one warning naming it, for the game and for a reader alike, and the file keeps it until
// the key is written again.
TEST(UnreadableEntryTest, IsOneWarningAndReadsAsMissingWhileTheOthersAreKept) {
    struct Case {
        const char* name;
        const char* sql;  // makes key.1 unreadable
        const char* says;
    };
    for (const Case& c : {
             Case{"IntTooLarge", "UPDATE entries SET kind = 'int', value = 1099511627776",
                  "a number too large for an int entry"},
             Case{"TextInAnIntEntry", "UPDATE entries SET kind = 'int'",
                  "an int entry that holds no whole number"},
             Case{"FloatTooLarge", "UPDATE entries SET kind = 'float', value = 1e300",
                  "a number too large for a float entry"},
             Case{"NumberInAStringEntry", "UPDATE entries SET value = 5",
                  "a string entry that holds no text"},
             Case{"UnknownKind", "UPDATE entries SET kind = 'bigint'",
                  "a kind of value this build does not know"},
         }) {
        TempDir dir;
        const fs::path file = dir.Path() / "settings.db";
        MakeStore(file, 3);
        RawDatabase(file).Exec(std::string(c.sql) + " WHERE key = 'key.1'");
        const auto expectOneWarning = [&](const LogCapture& log) {
            ASSERT_EQ(log.Records().size(), 1u) << c.name;
            EXPECT_EQ(log.Records().front().level, LogLevel::Warning) << c.name;
            EXPECT_EQ(log.Count(LogLevel::Warning,
                                "the entry \"key.1\" cannot be read (" + std::string(c.says) + ")"),
                      1)
                << c.name << ": " << log.Records().front().message;
        };
        {
            LogCapture log;
            const auto entries = ReadSettingsStore(file);
            ASSERT_EQ(entries.size(), 2u) << c.name;
            EXPECT_EQ(entries[0].key, "key.0") << c.name;
            EXPECT_EQ(entries[1].key, "key.2") << c.name;
            expectOneWarning(log);
        }
        {
            LogCapture log;
            const auto store = SettingsStore::Open(file);
            EXPECT_FALSE(store->HasKey("key.1")) << c.name;
            EXPECT_EQ(store->GetString("key.2"), std::string(100, 'v')) << c.name;
            expectOneWarning(log);
            store->SetInt("key.1", 7);
        }
        LogCapture log;
        EXPECT_EQ(SettingsStore::Open(file)->GetInt("key.1"), 7) << c.name;
        EXPECT_TRUE(log.Records().empty()) << c.name;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with("settings.db.damaged-"))
                << c.name;
        }
    }
}

}  // namespace
}  // namespace platform
