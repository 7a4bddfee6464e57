#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/KorvexError.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/core/Utils/StoredDocument.h"
#include "sdk/ostrel/Ostrel.h"
#include "sdk/ostrel/Utils/DocumentError.h"
#include "sdk/ostrel/Utils/OstrelStorage.h"
#include "tests/sdk/SdkEnvironment.h"
#include "tests/sdk/ostrel/Documents.h"
#include "tests/sdk/ostrel/ExperimentsService.h"

namespace {

using KorvexSdk::Core::CompactText;
using KorvexSdk::Core::Korvex;
using KorvexSdk::Core::Task;
using KorvexSdk::Core::Utils::Storage;
using KorvexSdk::Ostrel::Ostrel;
using KorvexSdk::Ostrel::OstrelConfig;
using KorvexSdk::Ostrel::Utils::DocumentError;
using KorvexSdk::Ostrel::Utils::OstrelStorage;
using platform::LogLevel;
using namespace ostrel_test;

constexpr int64_t kMinute = 60'000;

// "interCooldown": 30 by default, 45 for US devices, 15 in variant 81 of experiment 8, which
// everybody enters; nobody enters experiment 9.
Json ConfigDocument() {
    // The 1 in ValueFor(1, 45) points at Condition 1, the US one. An experiment's value beats a
    // conditional one: with this document the tests read 15, and 45 once the experiments are left
    // out.
    return Document(
        {Parameter("interCooldown", 30, {ValueFor(1, 45)}), Parameter("bannerOn", true)},
        {Condition(1, 5, {CountrySegment("us")})},
        {ostrel_test::Experiment(8, "running", 100,
                                 {Variant(81, nullptr, {VariantParameter("interCooldown", 15)})}),
         ostrel_test::Experiment(9, "running", 0,
                                 {Variant(91, nullptr, {VariantParameter("bannerOn", false)})})});
}

template <typename T>
std::string FailureOf(Task<T>& task) {
    // Rethrowing is how the message is reached from the stored exception. The task must have
    // failed already, since rethrowing a null exception_ptr is undefined; callers assert
    // IsFailed() first.
    try {
        std::rethrow_exception(task.Error());
    } catch (const std::exception& error) {
        return error.what();
    }
}

class OstrelTest : public testing::Test {
protected:
    // Korvex and Ostrel initialised, as the bridge does at the start of a run.
    void StartRun() {
        KorvexSdk::Core::KorvexSettings settings = env.Settings();
        settings.ExperimentsUrl = service.BaseUrl();
        Task<void> initialize = Korvex::Initialize(settings);
        env.Await(initialize);
        Ostrel::Initialize();
    }
    // A new process on the same install, started afterMs later.
    void NextRun(int64_t afterMs) {
        env.Restart();
        env.Step(afterMs);
        StartRun();
    }
    Json Fetch() {
        Task<Json> fetch = Ostrel::FetchConfig(3600);
        return env.Await(fetch);
    }
    OstrelConfig Activate() {
        Task<OstrelConfig> activate = Ostrel::Activate();
        return env.Await(activate);
    }
    size_t Reports() const { return service.RequestsTo("/api/v1.0/experiment-variant").size(); }

    // Declared before env and so destroyed after it: the server is still up while the environment
    // is torn down.
    ExperimentsService service;
    sdk_test::SdkEnvironment env;
};

TEST_F(OstrelTest, FirstLaunchOfflineFailsWithAnEmptyCache) {
    service.SetConfig(503, "{}");
    StartRun();
    platform::LogCapture log;
    Task<Json> fetch = Ostrel::FetchConfig(3600);
    // Run until done rather than awaited, because the failed task itself is examined below.
    env.RunUntil([&] { return fetch.IsDone(); });
    ASSERT_TRUE(fetch.IsFailed());
    EXPECT_EQ(FailureOf(fetch), "Config cache is empty");
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchCache), "");
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchTime), "");
    // The stored mark is set during the first run even though the fetch failed, while
    // IsFirstLaunch() keeps answering true until the next run starts.
    EXPECT_TRUE(Storage::GetBool(OstrelStorage::kIsNotFirstLaunch));
    EXPECT_TRUE(OstrelStorage::IsFirstLaunch());

    NextRun(kMinute);
    EXPECT_FALSE(OstrelStorage::IsFirstLaunch());
}

TEST_F(OstrelTest, FetchAsksTheServiceAndStoresTheDocumentWithItsTime) {
    service.SetConfig(200, CompactText(ConfigDocument()));
    StartRun();
    EXPECT_EQ(Fetch(), ConfigDocument());
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchCache), CompactText(ConfigDocument()));
    // The time is stored as decimal text in Unix milliseconds. No step may come between the fetch
    // and this check, or NowMs() would have moved on.
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchTime),
              std::to_string(sdk_test::kStartUnixMs + env.NowMs()));

    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/v1.0/config");
    EXPECT_EQ(requests[0].body, "");
    // A missing header becomes "(none)", so the comparison fails with readable text instead of
    // dereferencing end().
    const auto header = [&](const char* name) {
        return requests[0].headers.find(name) != requests[0].headers.end()
                   ? requests[0].headers.find(name)->second
                   : "(none)";
    };
    EXPECT_EQ(header("Authorization"), std::string("Bearer ") + sdk_test::kToken);
    EXPECT_EQ(header("Content-Type"), "application/json");
    EXPECT_EQ(header("Accept"), "application/json");
}

TEST_F(OstrelTest, AFreshCacheIsUsedWithoutARequest) {
    service.SetConfig(200, CompactText(ConfigDocument()));
    StartRun();
    Fetch();
    NextRun(30 * kMinute);
    EXPECT_EQ(Fetch(), ConfigDocument());
    // One request over both runs means the second Fetch() was answered from storage.
    EXPECT_EQ(service.RequestsTo("/api/v1.0/config").size(), 1u);
}

TEST_F(OstrelTest, AnOlderCacheIsFetchedAgainAndServesWhenTheServiceFails) {
    service.SetConfig(200, CompactText(ConfigDocument()));
    StartRun();
    Fetch();
    const std::string firstTime = Storage::GetString(OstrelStorage::kFetchTime);

    NextRun(120 * kMinute);
    service.SetConfig(500, "{}");
    platform::LogCapture log;
    EXPECT_EQ(Fetch(), ConfigDocument());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    // Falling back to the cache does not renew its time. The document stays too old, so the next
    // Fetch() asks the service again without any further step.
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchTime), firstTime);

    const Json newer =
        Document(Json::array({Parameter("bannerOn", false)}), Json::array(), Json::array());
    service.SetConfig(200, CompactText(newer));
    EXPECT_EQ(Fetch(), newer);
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchCache), CompactText(newer));
    // The first fetch, the one answered with 500, and the one that brought the newer document.
    EXPECT_EQ(service.RequestsTo("/api/v1.0/config").size(), 3u);
}

// A reply that activating would refuse is never stored: the stored document and its time
// stay, so the next launch asks again and takes the mended document.
TEST_F(OstrelTest, AReplyThatCannotBeActivatedIsNotStoredAndTheNextLaunchAsksAgain) {
    Json unusable = ConfigDocument();
    unusable["experiments"][0]["variants"][0]["id"] = 0;
    service.SetConfig(200, CompactText(unusable));
    StartRun();
    Task<Json> first = Ostrel::FetchConfig(3600);
    env.RunUntil([&] { return first.IsDone(); });
    ASSERT_TRUE(first.IsFailed());
    EXPECT_EQ(FailureOf(first), "Config cache is empty");
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchCache), "");
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchTime), "");

    NextRun(kMinute);
    service.SetConfig(200, CompactText(ConfigDocument()));
    EXPECT_EQ(Fetch(), ConfigDocument());
    const std::string goodTime = Storage::GetString(OstrelStorage::kFetchTime);

    NextRun(120 * kMinute);
    service.SetConfig(200, CompactText(unusable));
    platform::LogCapture log;
    EXPECT_EQ(Fetch(), ConfigDocument()) << "the stored document serves";
    EXPECT_EQ(log.Count(LogLevel::Error, "is 0, which stands for no saved variant"), 1);
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchCache), CompactText(ConfigDocument()));
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchTime), goodTime);

    NextRun(kMinute);
    const Json mended =
        Document(Json::array({Parameter("bannerOn", false)}), Json::array(), Json::array());
    service.SetConfig(200, CompactText(mended));
    EXPECT_EQ(Fetch(), mended);
    EXPECT_EQ(service.RequestsTo("/api/v1.0/config").size(), 4u);
}

TEST_F(OstrelTest, NewEntriesAreReportedAndRememberedOnceAccepted) {
    service.SetConfig(200, CompactText(ConfigDocument()));
    StartRun();
    Fetch();
    const OstrelConfig config = Activate();
    // 15 comes from variant 81, ahead of both the default 30 and the US value 45.
    EXPECT_EQ(config.GetValue("interCooldown").LongValue(), 15);
    EXPECT_TRUE(config.GetValue("bannerOn").BoolValue());

    const auto reports = service.RequestsTo("/api/v1.0/experiment-variant");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "POST");
    // Compared as exact text, so key order and spacing count. Experiment 9 is absent because
    // nobody enters it.
    EXPECT_EQ(reports[0].body, R"({"idfa":null,"idfv":")" + *Korvex::DeviceProps().GetIDFV() +
                                   R"(","idfm":")" + *Korvex::DeviceProps().GetIDFM() +
                                   R"(","variants":[{"experiment_id":8,"variant_id":81}]})");
    // The maps reach storage only after a delay, so the clock has to pass it before they are read.
    env.Step(OstrelStorage::kSaveDelayMs);
    EXPECT_EQ(Storage::GetString(OstrelStorage::kSavedVariants), R"({"8":81})");
    EXPECT_EQ(Storage::GetString(OstrelStorage::kSkippedExperiments), R"({"9":true})");

    NextRun(5 * kMinute);
    Fetch();
    EXPECT_EQ(Activate().GetValue("interCooldown").LongValue(), 15);
    // Still one: variant 81 was remembered, so the second run has no new entry to report.
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(OstrelTest, AFailedReportKeepsTheValuesButRemembersOnlyTheSkips) {
    service.SetConfig(200, CompactText(ConfigDocument()));
    service.SetReportStatus(500);
    StartRun();
    Fetch();
    platform::LogCapture log;
    EXPECT_EQ(Activate().GetValue("interCooldown").LongValue(), 15);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    env.Step(OstrelStorage::kSaveDelayMs);
    // Experiment 8 is not remembered after a refused report, so the next run reports it again: one
    // failed plus one accepted makes the 2 below.
    EXPECT_EQ(Storage::GetString(OstrelStorage::kSavedVariants), "");
    EXPECT_EQ(Storage::GetString(OstrelStorage::kSkippedExperiments), R"({"9":true})");

    service.SetReportStatus(200);
    NextRun(5 * kMinute);
    Fetch();
    Activate();
    EXPECT_EQ(Reports(), 2u);
}

TEST_F(OstrelTest, ADocumentWithoutExperimentsReportsNothing) {
    const Json document =
        Document(Json::array({Parameter("interCooldown", 30, {ValueFor(1, 45)})}),
                 Json::array({Condition(1, 5, {CountrySegment("us")})}), Json::array());
    service.SetConfig(200, CompactText(document));
    StartRun();
    Fetch();
    EXPECT_EQ(Activate().GetValue("interCooldown").LongValue(), 45);
    EXPECT_EQ(Reports(), 0u);
}

// A stored copy the service can no longer give (it is checked before it is stored), as an
// earlier version of the install may have kept.
TEST_F(OstrelTest, AnUnusableStoredDocumentFailsActivationAndReportsNothing) {
    Json document = ConfigDocument();
    document["experiments"][1].erase("status");
    StartRun();
    Storage::SetString(OstrelStorage::kFetchCache, CompactText(document));
    Task<OstrelConfig> activate = Ostrel::Activate();
    env.RunUntil([&] { return activate.IsDone(); });
    ASSERT_TRUE(activate.IsFailed());
    EXPECT_THROW(std::rethrow_exception(activate.Error()), DocumentError);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(Storage::GetString(OstrelStorage::kFetchCache), CompactText(document));
}

TEST_F(OstrelTest, InitializeBeforeTheSdkDoesNothingButLogAnError) {
    platform::LogCapture log;
    Ostrel::Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Ostrel require KorvexSdk initialization"));
    // The refused call leaves the first-launch mark unset.
    EXPECT_FALSE(Storage::GetBool(OstrelStorage::kIsNotFirstLaunch));
    Task<Json> fetch = Ostrel::FetchConfig(3600);
    // Failed on return, without running the environment.
    ASSERT_TRUE(fetch.IsFailed());
    EXPECT_EQ(FailureOf(fetch), "Ostrel is not initialized");
}

TEST_F(OstrelTest, DamagedStoredMapsAreSetAside) {
    // Both texts are valid JSON of the wrong shape: a variant id given as a string, and an
    // experiment id that is no number. Each original text is kept unchanged under its
    // damaged-document key.
    Storage::SetString(OstrelStorage::kSavedVariants, R"({"8":"81"})");
    Storage::SetString(OstrelStorage::kSkippedExperiments, R"({"x":true})");
    StartRun();
    EXPECT_EQ(OstrelStorage::GetSavedVariantId(8), 0);
    EXPECT_EQ(Storage::GetString(
                  KorvexSdk::Core::Utils::DamagedDocumentKey(OstrelStorage::kSavedVariants)),
              R"({"8":"81"})");
    EXPECT_EQ(Storage::GetString(
                  KorvexSdk::Core::Utils::DamagedDocumentKey(OstrelStorage::kSkippedExperiments)),
              R"({"x":true})");
}

TEST_F(OstrelTest, StoredMapsOutliveTheRun) {
    StartRun();
    OstrelStorage::SaveVariant(8, 81);
    OstrelStorage::SetSkippedExperiment(9, true);
    // Without this step the run would end before the delayed save.
    env.Step(OstrelStorage::kSaveDelayMs);
    NextRun(kMinute);
    EXPECT_EQ(OstrelStorage::GetSavedVariantId(8), 81);
    // Saved variants and skips are separate maps, so an id in one must not show up in the other.
    EXPECT_EQ(OstrelStorage::GetSavedVariantId(9), 0);
    EXPECT_TRUE(OstrelStorage::IsExperimentSkipped(9));
    EXPECT_FALSE(OstrelStorage::IsExperimentSkipped(8));
}

}  // namespace
