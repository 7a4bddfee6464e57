// A stored document that cannot be read must not keep the SDK from starting on every later
// run: it is set aside, its map starts empty, and everything else goes on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "sdk/core/Korvex.h"
#include "sdk/tarvel/Tarvel.h"
#include "sdk/tarvel/TarvelStorage.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Korvex;
using KorvexSdk::Tarvel::Tarvel;
using KorvexSdk::Tarvel::TarvelStorage;

// A document as an earlier run could have left it: the key without the "@KORVEX_SDK/" prefix, and
// the stored text.
struct Damage {
    std::string key;
    std::string text;
};

class DamagedDocument : public testing::TestWithParam<Damage> {};

TEST_P(DamagedDocument, IsSetAsideAndTheSdkStartsAndDelivers) {
    const Damage& damage = GetParam();
    sdk_test::SdkEnvironment env;
    // The text has to be in the store before the SDK starts, because the damage is met while the
    // stored maps are loaded.
    env.Store().SetString("@KORVEX_SDK/" + damage.key, damage.text);
    platform::LogCapture log;

    env.InitializeKorvexAndTarvel();

    EXPECT_EQ(log.Count(platform::LogLevel::Error, "\"" + damage.key + "\" is damaged"), 1);
    // The empty search text matches every error line, so both counts together show that the damage
    // is reported once and nothing else fails.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 1) << "one error line in all";
    EXPECT_EQ(env.Store().GetString("@KORVEX_SDK/DAMAGED/" + damage.key), damage.text);
    Tarvel::TrackEvent("after_damage", {{"n", 1}});
    ASSERT_TRUE(env.RunUntil([&] { return !env.Server().Events().empty(); }));
    EXPECT_EQ(env.Server().Events()[0].eventName, "after_damage");
    // For the EVENT_COUNTERS cases this also shows that counting began again from an empty map.
    EXPECT_EQ(Korvex::UserProps().EventCounters().at("after_damage"), 1);
}

// The texts range from JSON that breaks off, through valid JSON of the wrong kind, to entries with
// wrong or absent fields. 99999999999 is a well-formed number, but it is above the 32-bit limit of
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    EveryStoredMap, DamagedDocument,
    testing::Values(Damage{"USER_PROPERTIES", "{\"level\": 3"}, Damage{"USER_PROPERTIES", "[1]"},
                    Damage{"EVENT_COUNTERS", "{\"a\": \"many\"}"},
                    Damage{"EVENT_COUNTERS", "{\"a\": 99999999999}"},
                    Damage{"TARVEL/ED", "{\"1\": {\"Name\": 5, \"Params\": null}}"},
                    Damage{"TARVEL/ED",
                           "{\"1\": {\"Name\": \"x\", \"Params\": 3, \"Timestamp\": 1}}"},
                    Damage{"TARVEL/ED", "not json at all"},
                    Damage{"TARVEL/UP", "{\"1\": {\"Name\": \"x\"}}"},
                    Damage{"TARVEL/UP", "\"text\""}));

TEST(DamagedDocuments, OnlyTheDamagedMapStartsEmpty) {
    sdk_test::SdkEnvironment env;
    env.Store().SetString("@KORVEX_SDK/TARVEL/ED", "{broken");
    env.Store().SetString("@KORVEX_SDK/TARVEL/UP", R"({"5":{"Name":"coins","Value":12}})");
    env.Store().SetString("@KORVEX_SDK/USER_PROPERTIES", R"({"coins":12})");
    env.InitializeKorvex();
    // Tarvel's storage is opened on its own here, after the core, instead of through the
    // environment's combined start.
    KorvexSdk::Tarvel::TarvelStorage::Initialize();

    EXPECT_TRUE(TarvelStorage::Events().Empty());
    // The intact neighbour keeps its entry although it is loaded in the same start as the broken
    // document.
    ASSERT_EQ(TarvelStorage::UserProps().Size(), 1u);
    EXPECT_EQ(TarvelStorage::UserProps().Entries()[0].second.Name, "coins");
    EXPECT_EQ(Korvex::UserProps().UserProperties()["coins"], 12);
}

}  // namespace
