#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/StoreValues.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::Describe;
using store_test::Put;
using store_test::RawDatabase;
using store_test::TempDir;

class SettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() const { return SettingsStore::Open(_file); }

    // An error logged during the test fails it here, so the test that provokes one clears the log
    // before it ends.
    void TearDown() override { EXPECT_EQ(_log.Count(LogLevel::Error, ""), 0); }

    // Members are built in this order, and _file needs the path of _dir, so _dir must stay above
    // it.
    TempDir _dir;
    const std::filesystem::path _file = _dir.Path() / "settings.db";
    LogCapture _log;
};

struct RoundTripCase {
    const char* name;
    StoreValue value;
};

TEST_F(SettingsStoreTest, EveryKindOfValueComesBackExactlyFromMemoryAndFromTheFile) {
    // The NUL case passes its length, 3, because a std::string built from the bare literal would
    // stop after the "a". Comparing with == would not do for the floats: -0.0f equals 0.0f, and
    // NaN does not equal itself.
    const std::vector<RoundTripCase> cases = {
        {"int zero", 0},
        {"int minus one", -1},
        {"int lowest", std::numeric_limits<int32_t>::min()},
        {"int highest", std::numeric_limits<int32_t>::max()},
        {"float quarter", 0.25f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float highest", std::numeric_limits<float>::max()},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float NaN", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string non-ASCII", std::string("h\xc3\xa9llo \xe2\x9c\x93")},
        {"string with a NUL inside", std::string("a\0b", 3)},
        {"string of a megabyte", std::string(1 << 20, 'x')},
    };
    {
        const auto store = Open();
        for (const RoundTripCase& c : cases) {
            Put(*store, c.name, c.value);
            const std::optional<StoreValue> read = store->Get(c.name);
            ASSERT_TRUE(read.has_value()) << c.name;
            EXPECT_EQ(Describe(*read), Describe(c.value)) << c.name << " from memory";
        }
        store->Flush();
    }
    const auto reopened = Open();
    for (const RoundTripCase& c : cases) {
        const std::optional<StoreValue> read = reopened->Get(c.name);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(Describe(*read), Describe(c.value)) << c.name << " from the file";
    }
}

TEST_F(SettingsStoreTest, TypedReadsOfMissingKeysOrOtherKindsGiveTheDefault) {
    const auto store = Open();
    store->SetInt("int", 5);
    store->SetFloat("float", 1.5f);
    store->SetString("string", "text");

    EXPECT_EQ(store->GetInt("int", -1), 5);
    EXPECT_EQ(store->GetFloat("float", -1.0f), 1.5f);
    EXPECT_EQ(store->GetString("string", "default"), "text");

    // A wrong kind is not converted: the int 5 read as a float gives the default -1.0f, not 5.0f.
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "default"), "default");
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("string", -1), -1);

    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_FALSE(store->Get("missing").has_value());
    // With no default passed, a miss gives zero or the empty string, so only HasKey or Get can
    // tell it from a stored zero.
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_TRUE(store->HasKey("int"));
}

TEST_F(SettingsStoreTest, WritingAnotherKindReplacesTheKindToo) {
    {
        const auto store = Open();
        store->SetInt("level", 3);
        store->Flush();
        store->SetString("level", "three");
        EXPECT_EQ(Describe(*store->Get("level")), Describe(std::string("three")));
        EXPECT_EQ(store->GetInt("level", -1), -1);
        store->Flush();
    }
    const auto reopened = Open();
    EXPECT_EQ(Describe(*reopened->Get("level")), Describe(std::string("three")));
    EXPECT_EQ(reopened->GetInt("level", -1), -1);
}

TEST_F(SettingsStoreTest, NumbersSetTogetherAreReadAndStoredLikeSingleOnes) {
    {
        const auto store = Open();
        store->SetInt("level", 2);
        store->Flush();
        // One call covers a changed key (2 becomes 0), a new key, and a new key whose value 0
        // equals the default for a missing one; that last must still become an entry.
        store->SetInts({{"level", 0}, {"street", 1}, {"unchanged", 0}});
        EXPECT_EQ(store->GetInt("level", -1), 0);
        EXPECT_EQ(store->GetInt("street"), 1);
        store->SetInts({{"street", 1}});
    }
    const auto reopened = Open();
    EXPECT_EQ(Describe(reopened->Entries()),
              Describe({{"level", 0}, {"street", 1}, {"unchanged", 0}}));
}

TEST_F(SettingsStoreTest, DeletedKeysAreGoneFromMemoryAndFromTheFile) {
    {
        const auto store = Open();
        store->SetInt("kept", 1);
        store->SetInt("deleted after a flush", 2);
        store->Flush();
        store->SetInt("deleted before any flush", 3);
        // Three cases: a key that was flushed, one set since the flush, and one that never
        // existed, where deleting must do no harm.
        store->DeleteKey("deleted after a flush");
        store->DeleteKey("deleted before any flush");
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("deleted after a flush"));
        EXPECT_FALSE(store->HasKey("deleted before any flush"));
        store->Flush();
    }
    const auto reopened = Open();
    EXPECT_EQ(Describe(reopened->Entries()), Describe({{"kept", 1}}));
}

TEST_F(SettingsStoreTest, DeleteAllEmptiesTheFileAndWritesAfterItSurvive) {
    {
        const auto store = Open();
        store->SetInt("a", 1);
        store->SetString("b", "two");
        store->Flush();
        store->DeleteAll();
        EXPECT_TRUE(store->Entries().empty());
        // Set after DeleteAll but before the next flush: if the clearing were applied last, "c"
        // would be lost too.
        store->SetInt("c", 3);
        store->Flush();
    }
    const auto reopened = Open();
    EXPECT_EQ(Describe(reopened->Entries()), Describe({{"c", 3}}));
}

TEST_F(SettingsStoreTest, FlushedWritesAreInTheFileWhileTheStoreIsStillOpen) {
    const auto store = Open();
    store->SetInt("coins", 120);
    store->SetString("name", "Ada");
    store->Flush();

    // Opened beside the first store, which is still open, so the write on closing cannot have
    // supplied these entries.
    const auto second = Open();
    EXPECT_EQ(Describe(second->Entries()),
              Describe({{"coins", 120}, {"name", std::string("Ada")}}));
}

TEST_F(SettingsStoreTest, ClosingTheStoreWritesWhatIsPending) {
    {
        const auto store = Open();
        store->SetInt("flushed", 1);
        store->Flush();
        store->SetInt("pending", 2);
        // One set and one delete come after the flush, and closing has to bring both kinds of
        // change into the file.
        store->DeleteKey("flushed");
    }
    const auto reopened = Open();
    EXPECT_EQ(Describe(reopened->Entries()), Describe({{"pending", 2}}));
}

TEST_F(SettingsStoreTest, FlushWritesOnlyTheKeysThatChanged) {
    const auto store = Open();
    for (int i = 0; i < 100; ++i) {
        store->SetInt("key." + std::to_string(i), i);
    }
    store->Flush();
    // Changed behind the store's back: a flush that rewrote the table would undo this.
    RawDatabase(_file).Exec("UPDATE entries SET value = -7 WHERE key = 'key.5'");

    store->SetInt("key.6", 600);
    store->DeleteKey("key.7");
    store->Flush();

    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("key.5"), -7);
    EXPECT_EQ(reopened->GetInt("key.6"), 600);
    EXPECT_FALSE(reopened->HasKey("key.7"));
    EXPECT_EQ(reopened->GetInt("key.8"), 8);
    // 100 keys less the deleted key.7.
    EXPECT_EQ(reopened->Entries().size(), 99u);
}

TEST_F(SettingsStoreTest, AnAdoptedTextIsReadWrittenAndReplacedLikeAnyOther) {
    {
        const auto store = Open();
        std::string text(1 << 20, 'q');
        // The text is moved away here, so the check below builds the 1,048,576 characters anew.
        store->AdoptString("long", std::move(text));
        EXPECT_EQ(store->GetString("long"), std::string(1 << 20, 'q'));
        store->Flush();
        store->AdoptString("long", std::string("short"));
        store->AdoptString("kept", std::string("same"));
        store->AdoptString("kept", std::string("same"));
    }
    const auto store = Open();
    EXPECT_EQ(store->GetString("long"), "short");
    EXPECT_EQ(store->GetString("kept"), "same");
}

TEST_F(SettingsStoreTest, EntriesAreSortedByKey) {
    std::vector<std::string> keys = {"b",  "a", "B",  "_", "a.b", "a\xc3\xa4",
                                     "aa", "",  "10", "9", "a b"};
    std::vector<std::string> shuffled = keys;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    // std::string compares bytes as unsigned values, so the expected order is the empty key, 10,
    // 9, B, _, a, "a b", a.b, aa, the non-ASCII key, b: digits come before capitals, and the byte
    // 0xc3 comes after the letter a.
    std::sort(keys.begin(), keys.end());
    {
        const auto store = Open();
        for (const std::string& key : shuffled) {
            store->SetString(key, key);
        }
        std::vector<std::string> listed;
        for (const StoreEntry& entry : store->Entries()) {
            listed.push_back(entry.key);
        }
        EXPECT_EQ(listed, keys);
    }
    std::vector<std::string> reopened;
    for (const StoreEntry& entry : Open()->Entries()) {
        EXPECT_EQ(Describe(entry.value), Describe(entry.key));
        reopened.push_back(entry.key);
    }
    EXPECT_EQ(reopened, keys);
}

TEST_F(SettingsStoreTest, AFlushThatCannotWriteKeepsTheChangesAndTellsItsOwnerWhy) {
    const auto store = Open();
    store->SetInt("old", 1);
    store->Flush();
    {
        // Another connection holds the write lock for longer than the store waits for it.
        RawDatabase locker(_file);
        locker.Exec("BEGIN EXCLUSIVE");
        store->DeleteAll();
        store->SetInt("new", 2);
        store->Flush();
        ASSERT_TRUE(store->WriteFailure());
        EXPECT_NE(store->WriteFailure()->find(_file.string()), std::string::npos)
            << *store->WriteFailure();
        // The owner says it, once: the store itself logs nothing.
        EXPECT_TRUE(_log.Records().empty());
        store->SetInt("newer", 3);
        locker.Exec("ROLLBACK");
    }
    store->Flush();
    EXPECT_FALSE(store->WriteFailure());

    const auto reopened = Open();
    EXPECT_EQ(Describe(reopened->Entries()), Describe({{"new", 2}, {"newer", 3}}));
}

// A failure is said once: by FlushOrThrow to the owner, or, when nobody asked, as one error
// line when the store closes.
TEST_F(SettingsStoreTest, AWriteThatFailsIsToldOnceAndWhatItHeldIsLost) {
    for (const bool ownerAsked : {true, false}) {
        {
            auto store = Open();
            store->SetInt("kept", 1);
            store->Flush();
            RawDatabase locker(_file);
            locker.Exec("BEGIN EXCLUSIVE");
            store->SetInt("lost", 2);
            if (ownerAsked) {
                try {
                    store->FlushOrThrow();
                    ADD_FAILURE() << "a write that failed did not throw";
                } catch (const std::runtime_error& error) {
                    const std::string message = error.what();
                    EXPECT_NE(message.find(_file.string()), std::string::npos) << message;
                    EXPECT_TRUE(message.ends_with("; they are lost")) << message;
                }
                // Still failing when it closes: nothing more is said.
                store->SetInt("lost too", 3);
            }
            store.reset();  // closed while the file is still locked
        }
        EXPECT_EQ(_log.Count(LogLevel::Error, "; they are lost"), ownerAsked ? 0 : 1) << ownerAsked;
        _log.Clear();
        const auto reopened = Open();
        EXPECT_EQ(Describe(reopened->Entries()), Describe({{"kept", 1}})) << ownerAsked;
        reopened->DeleteAll();
    }
}

TEST_F(SettingsStoreTest, WritesMadeWhileTheStorePersistsOnItsOwnAllArriveInOrder) {
    // Run under ThreadSanitizer this also checks the hand-over to the persisting thread.
    int32_t last = 0;
    {
        const auto store = Open();
        // Runs past the second within which the store persists on its own, so background writes
        // fall among these sets and the explicit flushes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < end) {
            ++last;
            store->SetInt("counter", last);
            store->SetInt("slot." + std::to_string(last % 50), last);
            if (last % 200 == 0) {
                store->Flush();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("counter"), last);
    // The last 50 values fill the 50 slots once each. With last at 1234 they are 1185 to 1234:
    // slot.35 holds 1185 and slot.34 holds 1234, so a slot with an older number means a lost or
    // reordered write.
    for (int32_t value = last - 49; value <= last; ++value) {
        EXPECT_EQ(reopened->GetInt("slot." + std::to_string(value % 50)), value);
    }
}

}  // namespace
}  // namespace platform
