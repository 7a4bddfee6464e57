/*
 * Checks saved values in two forms: single entries in the key-value store, read through the Prefs
 * wrappers and the shared Saves, and whole records written by Serializer to files in a data
 * directory. Wrappers hold a value, write changes to the store and then notify OnChanged. Saves
 * reads its entries when first used, so a test that needs a starting value puts it in the store
 * before touching Saves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::Saves::PrefsBool;
using MyUtilites::Saves::PrefsDouble;
using MyUtilites::Saves::PrefsInt;
using MyUtilites::Saves::PrefsIntArray;
using MyUtilites::Saves::Saves;
using MyUtilites::Saves::Serializer;

class Watcher : public engine::Component {
public:
    void OnLevel(int32_t value) { seen.push_back(value); }
    void OnDouble(double value) { seenDouble.push_back(value); }
    std::vector<int32_t> seen;
    std::vector<double> seenDouble;
};

class SavesTest : public testing_support::GameFixture {
protected:
    Watcher& watcher = engine->CreateObject("w").AddComponent<Watcher>();
};

TEST_F(SavesTest, FreshInstallHoldsOnlyTheEmptyVersionEntry) {
    // Asking for the level is enough to create the version entry, while the level itself gets no
    // entry.
    Saves::CurrentLevel();
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "CurrentApplicationVersion");
    EXPECT_EQ(std::get<std::string>(entries[0].value), "");
}

TEST_F(SavesTest, AssigningNotifiesOnceAfterWritingAndAnUnchangedValueDoesNothing) {
    auto& level = Saves::CurrentLevel();
    level.OnChanged.Add(MyUtilites::Callback<int32_t>::Bind(&watcher, &Watcher::OnLevel));
    // The level already reads 0 in an empty store, so this is no change and nobody is told.
    level.SetValue(0);
    EXPECT_TRUE(watcher.seen.empty());
    level.Add(1);
    level.Add(1);
    EXPECT_EQ(watcher.seen, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(store->GetInt("CurrentLevel"), 2);
    // A freshly bound callback with the same owner and method removes the one added above.
    level.OnChanged.Remove(MyUtilites::Callback<int32_t>::Bind(&watcher, &Watcher::OnLevel));
    level.Add(1);
    EXPECT_EQ(watcher.seen.size(), 2u);
}

TEST_F(SavesTest, NextStageToBuildKeepsTheValueReadWhenCreated) {
    store->SetInt("CurrentLevel", 1);
    // The first use of Saves has already read 1 from the store, so the 2 written here does not
    // reach NextStageToBuild.
    Saves::CurrentLevel().SetValue(2);
    EXPECT_EQ(Saves::NextStageToBuild().Value(), 1);
}

TEST_F(SavesTest, WrappersReadTheirEntries) {
    store->SetInt("flag", 5);
    // Any stored number but 0 should read as true, hence 5 rather than 1.
    EXPECT_TRUE(PrefsBool("flag").Value());
    EXPECT_EQ(PrefsInt("absent", 7).Value(), 7);
    // Creating the wrapper also wrote its default, so later readers find the 7 in the store.
    EXPECT_EQ(store->GetInt("absent"), 7);

    PrefsIntArray("array").SetValue({3, 1, 2});
    // Both sides are parsed, so spacing in the stored text does not matter, while the order of the
    // elements does.
    EXPECT_EQ(nlohmann::json::parse(store->GetString("array")),
              nlohmann::json::parse(R"({"Array":[3,1,2]})"));
    EXPECT_EQ(PrefsIntArray("array").Value(), (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(SavesTest, DoubleWritesAndNotifiesEveryTimeAndReadsBackExactly) {
    PrefsDouble value("money");
    value.OnChanged.Add(MyUtilites::Callback<double>::Bind(&watcher, &Watcher::OnDouble));
    value.SetValue(2.5);
    // Unlike the integer wrapper, this one does not compare with the old value: the same 2.5 is
    // written and announced again.
    value.SetValue(2.5);
    EXPECT_EQ(watcher.seenDouble.size(), 2u);
    // The sum is 0.30000000000000004 as a double, so any rounding in the stored text would show.
    value.SetValue(0.1 + 0.2);
    EXPECT_EQ(PrefsDouble("money").Value(), 0.1 + 0.2);

    store->SetString("garbled", "12abc");
    // Text that is not wholly a number gives 0, neither the leading 12 nor the default of 4, and
    // reading leaves the entry as it was.
    EXPECT_EQ(PrefsDouble("garbled", 4.0).Value(), 0.0);
    EXPECT_EQ(store->GetString("garbled"), "12abc");
}

TEST_F(SavesTest, FirstApplicationStartIsTrueOnce) {
    EXPECT_TRUE(Saves::IsFirstApplicationStart());
    // Asking has a side effect: the first call stores a 1, and from then on the answer is false.
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
    EXPECT_EQ(store->GetInt("FirstApplicationStart"), 1);
}

struct Record {
    int number = 0;
    std::string text;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, number, text)
struct OtherRecord {
    int number = 0;
};
// Only ever read.
void from_json(const nlohmann::json& json, OtherRecord& record) {
    // A saved Record has this field too, so its data would parse. Loading it as OtherRecord must
    // therefore fail on the type and not on a missing field.
    json.at("number").get_to(record.number);
}

TEST_F(SavesTest, SerializerRoundTripsRecordsOfTheRequestedTypeOnly) {
    Serializer::Save("progress", Record{7, "seven"});
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "progress.dat"));
    const auto loaded = Serializer::Load<Record>("progress");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, "seven");
    EXPECT_FALSE(Serializer::Load<OtherRecord>("progress"));

    EXPECT_FALSE(Serializer::Load<Record>("missing"));
    // Neither the wrong type nor the absent file is logged; both just come back as an empty
    // result.
    EXPECT_TRUE(log.Records().empty());
    Serializer::Delete("progress");
    EXPECT_FALSE(Serializer::IsFileExist("progress"));
}

TEST_F(SavesTest, SerializerRefusesNamesThatLeaveTheDataDirectory) {
    for (const char* name : {"../escape", "sub/file", "/etc/passwd", "..", ""}) {
        // Saving throws on such a name, while loading and the existence check report that there is
        // nothing.
        EXPECT_THROW(Serializer::Save(name, Record{}), std::invalid_argument) << name;
        EXPECT_FALSE(Serializer::Load<Record>(name)) << name;
        EXPECT_FALSE(Serializer::IsFileExist(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape.dat"));
    // Five names with three calls each leave five records, so not every refused call logs.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "refused file name"), 5);
}

}  // namespace
