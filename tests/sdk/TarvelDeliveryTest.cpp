// The tracker's delivery loop against the dev server over 127.0.0.1, on stepped time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <variant>

#include "platform/log/Log.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/tarvel/Tarvel.h"
#include "sdk/tarvel/TarvelDocuments.h"
#include "sdk/tarvel/TarvelStorage.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexDevServer::Failure;
using KorvexDevServer::ReceivedRequest;
using KorvexSdk::Core::Json;
using KorvexSdk::Tarvel::Tarvel;
using KorvexSdk::Tarvel::TarvelStorage;
using testing::ElementsAre;

constexpr const char* kEventPath = "/collector/event";
constexpr const char* kUserPropertyPath = "/collector/user-property";

// With only a status given, the failure applies to both collector paths and lasts until the next
// SetFailure. A path confines it to that path, and times = 1 lets it strike once.
Failure StatusFailure(int status, std::string path = "", int64_t times = -1) {
    Failure failure;
    failure.status = status;
    failure.path = std::move(path);
    failure.times = times;
    return failure;
}

// Replaces the reply's text but leaves the status alone, so the tracker gets a 200 whose body it
// cannot accept.
Failure BodyFailure(std::string body, std::string path = "", int64_t times = -1) {
    Failure failure;
    failure.body = std::move(body);
    failure.path = std::move(path);
    failure.times = times;
    return failure;
}

// Keeps the server's order, so index 0 is the earliest request to that path. Refused requests are
// included.
std::vector<ReceivedRequest> RequestsTo(sdk_test::SdkEnvironment& env, const std::string& path) {
    std::vector<ReceivedRequest> found;
    for (ReceivedRequest& request : env.Server().Requests()) {
        if (request.path == path) {
            found.push_back(std::move(request));
        }
    }
    return found;
}

// Gives the names in the order the JSON text had them, which lets tests check member order as well
// as content.
std::vector<std::string> MemberNames(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) {
        names.push_back(name);
    }
    return names;
}

// Reads the names from the body as it was sent, so the content of a refused batch can be checked
// too, unlike with Events(), which holds what the server accepted.
std::vector<std::string> EventNamesOf(const ReceivedRequest& request) {
    std::vector<std::string> names;
    const Json body = Json::parse(request.body);
    for (const Json& event : body["events"]) {
        names.push_back(event["event_name"]);
    }
    return names;
}

class TarvelDelivery : public testing::Test {
protected:
    // Steps until the server has seen one more request (to any path); returns its time.
    int64_t RunUntilNextRequest(int64_t maxMs = 60'000) {
        // RunUntil settles the network after each timer, so the new request is seen at the time of
        // the timer that sent it, and the returned time is the start of that cycle. Call this
        // after a Step, or a request still on its way may be taken for the next one.
        const size_t before = env.Server().Requests().size();
        const bool arrived =
            env.RunUntil([&] { return env.Server().Requests().size() > before; }, maxMs);
        EXPECT_TRUE(arrived) << "no request within " << maxMs << " ms";
        return env.NowMs();
    }

    sdk_test::SdkEnvironment env;
};

TEST_F(TarvelDelivery, EventsOfTheSameMillisecondAreKeyedTAnd0TAndBothDelivered) {
    env.InitializeKorvexAndTarvel();
    const std::string t = std::to_string(sdk_test::kStartUnixMs + env.NowMs());

    Tarvel::TrackEvent("tap", {{"button", "start"}});
    Tarvel::TrackEvent("tap", {{"button", "next"}});
    Tarvel::TrackEvent("tap", nullptr);

    // A key that is already taken gets a further "0" in front. Initialisation ends at 100 ms, so
    // the keys are 1700000000100, 01700000000100 and 001700000000100; each event's own time stays
    // the same.
    EXPECT_EQ(TarvelStorage::Events().Keys(), (std::vector<std::string>{t, "0" + t, "00" + t}));
    ASSERT_TRUE(env.RunUntil([&] { return env.Server().Events().size() == 3; }));
    const auto events = env.Server().Events();
    EXPECT_EQ(events[0].eventParams, Json::parse(R"({"button":"start"})"));
    EXPECT_EQ(events[1].eventParams, Json::parse(R"({"button":"next"})"));
    EXPECT_TRUE(events[2].eventParams.is_null());
    for (const auto& event : events) {
        EXPECT_EQ(std::to_string(event.eventTimeMs), t);
    }
    // The server has the events before the tracker has read the answer. Entries leave the queue
    // only when a poll has seen the acceptance.
    env.Step(500);
    EXPECT_TRUE(TarvelStorage::Events().Empty());
}

TEST_F(TarvelDelivery, WaitsGrowBy4SecondsPerFailedCycleUpTo24AndFallBackAfterASuccess) {
    env.InitializeKorvexAndTarvel();
    const int64_t firstCycle = env.NowMs();
    env.Step(100);  // the first cycle delivers "__last_session__"
    ASSERT_EQ(Tarvel::CollectingErrorsCounter(), 0);

    Tarvel::TrackEvent("held_back");
    env.Server().SetFailure(StatusFailure(500));
    std::vector<int64_t> cycleStarts{firstCycle};
    for (int i = 0; i < 7; ++i) {
        cycleStarts.push_back(RunUntilNextRequest());
    }
    env.Server().SetFailure(std::nullopt);
    cycleStarts.push_back(RunUntilNextRequest());  // delivers, counter back to 0
    // Lets the tracker read the acceptance first, so that the new event falls into the wait that
    // follows a success.
    env.Step(100);
    Tarvel::TrackEvent("after_success");
    cycleStarts.push_back(RunUntilNextRequest());

    // Each cycle ends at the first 100 ms poll after its request; the wait follows.
    std::vector<int64_t> waits;
    for (size_t i = 1; i < cycleStarts.size(); ++i) {
        // A cycle takes 100 ms up to the poll that ends it. The first starts at 100 and the second
        // at 4200, which leaves a wait of 4000; the third starts at 12300, which leaves 8000. With
        // n failures in a row the wait is 4000 * (n + 1), capped at 24000.
        waits.push_back(cycleStarts[i] - cycleStarts[i - 1] - 100);
    }
    EXPECT_EQ(waits,
              (std::vector<int64_t>{4000, 8000, 12000, 16000, 20000, 24000, 24000, 24000, 4000}));
    ASSERT_TRUE(env.RunUntil([&] { return env.Server().Events().size() == 2; }));
    EXPECT_EQ(env.Server().Events()[0].eventName, "held_back");
    EXPECT_EQ(env.Server().Events()[1].eventName, "after_success");
}

TEST_F(TarvelDelivery, AnEventTrackedWhileARequestIsInFlightGoesInTheNextCycleOnce) {
    env.InitializeKorvex();
    // The queue is planted in the store before the tracker starts, so that the first cycle already
    // has an event to send.
    KorvexSdk::Core::Utils::Storage::SetString(
        "TARVEL/ED", R"({"1":{"Name":"queued_before","Params":null,"Timestamp":1}})");
    Tarvel::Initialize();  // the first cycle's requests are now on their way
    Tarvel::TrackEvent("during_flight");

    env.Step(100);
    const auto first = RequestsTo(env, kEventPath);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(EventNamesOf(first[0]), ElementsAre("queued_before"));
    // The accepted event has gone, and the one tracked 100 ms ago remains: an acceptance removes
    // what its request carried, not whatever is queued when it is read.
    EXPECT_THAT(TarvelStorage::Events().Keys(),
                ElementsAre(std::to_string(sdk_test::kStartUnixMs + env.NowMs() - 100)));

    RunUntilNextRequest();
    // Long enough for several more cycles, so a second sending of either event would show up.
    env.Step(30'000);
    const auto all = RequestsTo(env, kEventPath);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_THAT(EventNamesOf(all[1]), ElementsAre("during_flight"));
    EXPECT_EQ(env.Server().Events().size(), 2u);
}

TEST_F(TarvelDelivery, APlainTextReplyWithStatus200IsAFailureAndTheSameEventsGoAgain) {
    // The failure is tied to the event path and used up by one request, so the properties of the
    // first cycle get through and the second batch of events is accepted.
    env.Server().SetFailure(BodyFailure("not json", kEventPath, 1));
    env.InitializeKorvex();
    platform::LogCapture log;
    Tarvel::Initialize();
    Tarvel::TrackEvent("e1", {{"i", 1}});
    Tarvel::TrackEvent("e2", {{"i", 2}});
    env.Step(100);  // first cycle: "__last_session__" only, accepted
    RunUntilNextRequest();
    env.Step(100);
    EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Reply is not JSON"), 1);

    RunUntilNextRequest();
    env.Step(100);
    EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 0);
    const auto requests = RequestsTo(env, kEventPath);
    ASSERT_EQ(requests.size(), 2u);
    // The server answered 200 both times; the first reply was refused for its text alone.
    EXPECT_EQ(requests[0].status, 200);
    EXPECT_EQ(requests[0].body, requests[1].body) << "the very same batch, sent again";
    // The refused batch was not recorded by the server, so sending it again leaves two events and
    // not four.
    EXPECT_EQ(env.Server().Events().size(), 2u);
}

TEST_F(TarvelDelivery, APropertySetTwiceBeforeACycleGoesOnceWithTheLaterValue) {
    env.InitializeKorvexAndTarvel();
    env.Step(100);
    Tarvel::SetUserProperty("difficulty", "easy");
    Tarvel::SetUserProperty("coins", 5);
    Tarvel::SetUserProperty("difficulty", "hard");
    RunUntilNextRequest();

    const auto requests = RequestsTo(env, kUserPropertyPath);
    // The first request is the one for "__last_session__" from the cycle at the start.
    ASSERT_EQ(requests.size(), 2u);
    const Json properties = Json::parse(requests[1].body)["user_properties"];
    // The later value replaces the earlier one in its place, so "difficulty" stays ahead of
    // "coins" although it was set again after it.
    EXPECT_EQ(MemberNames(properties)[0], "difficulty");
    EXPECT_EQ(MemberNames(properties)[1], "coins");
    EXPECT_EQ(properties["difficulty"], "hard");
    // The SDK's own copy of the properties takes the later value as well.
    EXPECT_EQ(KorvexSdk::Core::Korvex::UserProps().UserProperties()["difficulty"], "hard");
}

TEST_F(TarvelDelivery, LastSessionGoesAfterPropertiesQueuedInAnEarlierRun) {
    env.InitializeKorvexAndTarvel();
    env.Step(100);
    Tarvel::SetUserProperty("coins", 12);
    // Set at 200 ms, written at 700 and stopped at 800, while the next cycle would come at 4200.
    // The property is thus stored but not sent.
    env.Step(600);  // written 500 ms later; the process then ends before the next cycle

    env.Restart();
    env.InitializeKorvexAndTarvel();
    const int64_t secondStart = sdk_test::kStartUnixMs + env.NowMs();
    env.Step(100);

    const auto requests = RequestsTo(env, kUserPropertyPath);
    // The server outlives Restart, so index 0 is still the request of the first run.
    ASSERT_EQ(requests.size(), 2u);
    const Json properties = Json::parse(requests[1].body)["user_properties"];
    const auto names = MemberNames(properties);
    ASSERT_GE(names.size(), 2u);
    // The stored queue is loaded before the new session mark is added, which puts "coins" in
    // front.
    EXPECT_EQ(names[0], "coins");
    EXPECT_EQ(names[1], "__last_session__");
    EXPECT_EQ(properties["coins"], 12);
    EXPECT_EQ(properties["__last_session__"], secondStart);
}

TEST_F(TarvelDelivery, RequestBodiesHaveTheDocumentedMembersOrderAndHeaders) {
    env.device.advertisingId = "ad-7";
    env.device.deviceUniqueIdentifier = "dev-7";
    env.device.osRelease = "14";
    env.Server().SetGeoReply(200, R"({"countryCode":"PL","city":"Gdansk"})");
    KorvexSdk::Core::Korvex::SetAttributionIdGetter([] { return std::string("attr-7"); });
    env.InitializeKorvexAndTarvel();
    const int64_t trackedAt = sdk_test::kStartUnixMs + env.NowMs();
    Tarvel::TrackEvent("level_started", {{"level", 2}, {"plot", "a"}});
    // The first cycle took its snapshot before the event was tracked, so the events go one cycle
    // after the properties.
    ASSERT_TRUE(env.RunUntil([&] { return !RequestsTo(env, kEventPath).empty(); }));

    const ReceivedRequest events = RequestsTo(env, kEventPath)[0];
    const ReceivedRequest props = RequestsTo(env, kUserPropertyPath)[0];
    for (const ReceivedRequest* request : {&events, &props}) {
        EXPECT_EQ(request->method, "POST");
        EXPECT_EQ(request->headers["Content-Type"], "application/json");
        EXPECT_EQ(request->headers["Accept"], "application/json");
        // The dev server records this text in place of a token it accepts, so the real one does
        // not show up in its request list.
        EXPECT_EQ(request->headers["Authorization"], "Bearer [valid token]");
        EXPECT_EQ(request->status, 200);
    }
    const std::string idfm = KorvexSdk::Core::Korvex::DeviceProps().GetIDFM().value();
    const std::string appVersion = KorvexSdk::Core::Korvex::DeviceProps().GetAppVersion().value();
    const Json eventsBody = Json::parse(events.body);
    EXPECT_THAT(MemberNames(eventsBody),
                ElementsAre("platform", "idfa", "idfv", "idfm", "attribution_uid", "app_version",
                            "os_version", "events"));
    EXPECT_EQ(eventsBody["platform"], "android");
    EXPECT_EQ(eventsBody["idfa"], "ad-7");
    EXPECT_EQ(eventsBody["idfv"], "dev-7");
    EXPECT_EQ(eventsBody["idfm"], idfm);
    EXPECT_EQ(eventsBody["attribution_uid"], "attr-7");
    EXPECT_EQ(eventsBody["app_version"], appVersion);
    EXPECT_EQ(eventsBody["os_version"], "14");
    ASSERT_EQ(eventsBody["events"].size(), 1u);
    EXPECT_THAT(MemberNames(eventsBody["events"][0]),
                ElementsAre("event_name", "event_params", "event_time_ms"));
    EXPECT_EQ(eventsBody["events"][0]["event_name"], "level_started");
    EXPECT_EQ(eventsBody["events"][0]["event_params"].dump(), R"({"level":2,"plot":"a"})");
    EXPECT_EQ(eventsBody["events"][0]["event_time_ms"], trackedAt);
    // The values set by this test hold no spaces, so a space could only be padding between JSON
    // members.
    EXPECT_EQ(events.body.find(' '), std::string::npos) << "compact JSON";

    const Json propsBody = Json::parse(props.body);
    // This body has no "app_version" and "os_version" of its own; they travel as reserved
    // properties instead.
    EXPECT_THAT(MemberNames(propsBody), ElementsAre("platform", "idfa", "idfv", "idfm",
                                                    "attribution_uid", "user_properties"));
    // "__last_session__" comes from the queue and goes first. The reserved properties after it are
    // added to the request and are not queue entries.
    EXPECT_THAT(MemberNames(propsBody["user_properties"]),
                ElementsAre("__last_session__", "__app_version__", "__device_type__",
                            "__device_vendor__", "__device_country__", "__device_locale__",
                            "__os_version__", "__geo_city__", "__geo_country__"));
    const Json& reserved = propsBody["user_properties"];
    EXPECT_EQ(reserved["__app_version__"], appVersion);
    EXPECT_EQ(reserved["__device_type__"], "phone");
    EXPECT_EQ(reserved["__device_vendor__"], env.device.manufacturer);
    EXPECT_EQ(reserved["__device_country__"], "US");
    EXPECT_EQ(reserved["__device_locale__"], "en");
    EXPECT_EQ(reserved["__os_version__"], "14");
    EXPECT_EQ(reserved["__geo_city__"], "Gdansk");
    EXPECT_EQ(reserved["__geo_country__"], "PL");
}

TEST_F(TarvelDelivery, ValuesThatWereNotCollectedGoAsNull) {
    env.device.locale = {};
    // A failed geolocation request does not fail the initialisation; it only leaves the city and
    // the country unknown.
    env.Server().SetGeoReply(500, "{}");
    env.InitializeKorvexAndTarvel();
    env.Step(100);
    const Json properties =
        Json::parse(RequestsTo(env, kUserPropertyPath)[0].body)["user_properties"];
    for (const char* name :
         {"__device_country__", "__device_locale__", "__geo_city__", "__geo_country__"}) {
        EXPECT_TRUE(properties[name].is_null()) << name;
    }
    EXPECT_TRUE(Json::parse(RequestsTo(env, kUserPropertyPath)[0].body)["idfa"].is_null());
}

TEST_F(TarvelDelivery, OneFailedJobLeavesTheOtherJobsSuccessAlone) {
    env.Server().SetFailure(StatusFailure(503, kUserPropertyPath));
    env.InitializeKorvexAndTarvel();
    Tarvel::TrackEvent("kept_apart");  // after the first cycle took its snapshot
    env.Step(100);                     // first cycle: the properties only, refused
    RunUntilNextRequest();             // second cycle: both jobs
    env.Step(100);

    EXPECT_TRUE(TarvelStorage::Events().Empty());
    // The entry left is "__last_session__", refused twice and still queued.
    EXPECT_EQ(TarvelStorage::UserProps().Size(), 1u);
    // The second cycle counts as failed because one of its jobs failed, even though the events got
    // through. The counter goes up by one per cycle and not per job.
    EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 2);
    EXPECT_EQ(env.Server().Events().size(), 1u);
    EXPECT_TRUE(env.Server().UserProperties().empty());
}

TEST_F(TarvelDelivery, ACycleWithNothingQueuedSendsNothingAndCountsAsASuccess) {
    // The first cycle is made to fail so that the counter has been above 0 before the empty cycle
    // is looked at.
    env.Server().SetFailure(StatusFailure(500, "", 1));
    env.InitializeKorvexAndTarvel();
    env.Step(100);
    ASSERT_EQ(Tarvel::CollectingErrorsCounter(), 1);
    RunUntilNextRequest();  // delivers "__last_session__"
    env.Step(100);
    const size_t requests = env.Server().Requests().size();

    // The last cycle ended at the present moment, so the next one is due exactly at the end of
    // this step and still runs in it.
    env.Step(4000);  // a cycle with empty queues

    EXPECT_EQ(env.Server().Requests().size(), requests);
    EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 0);
    EXPECT_EQ(Tarvel::NextWaitMs(), 4000);
}

TEST_F(TarvelDelivery, AReservedNameIsRefusedAndNothingIsQueued) {
    env.InitializeKorvexAndTarvel();
    env.Step(100);
    for (const char* name :
         {"__app_version__", "__device_type__", "__device_vendor__", "__device_country__",
          "__device_locale__", "__os_version__", "__geo_city__", "__geo_country__"}) {
        // A fresh capture for each name, so that the count of 1 belongs to this call alone.
        platform::LogCapture log;
        Tarvel::SetUserProperty(name, "mine");
        EXPECT_EQ(log.Count(platform::LogLevel::Error, name), 1);
        EXPECT_TRUE(TarvelStorage::UserProps().Empty()) << name;
        EXPECT_FALSE(KorvexSdk::Core::Korvex::UserProps().UserProperties().contains(name));
    }
    // An ordinary property after the refusals shows that they left nothing behind that would spoil
    // the next batch.
    Tarvel::SetUserProperty("ordinary", 1);
    RunUntilNextRequest();
    env.Step(100);
    EXPECT_TRUE(TarvelStorage::UserProps().Empty()) << "the next batch was accepted";
}

// What the stored queue could not read back would set all of it aside at the next start.
TEST_F(TarvelDelivery, ValuesTheStoredQueueCouldNotReadBackAreRefusedAndTheQueueStillLoads) {
    env.InitializeKorvex();
    // With all deliveries refused, what is queued stays queued, so the sizes below depend only on
    // what was accepted for tracking. The setting also outlasts the restart.
    env.Server().SetFailure(StatusFailure(503));
    Tarvel::Initialize();
    Json deep = 1;
    // Each turn wraps the value in one more array, which gives 200 levels, more than the reader of
    // the stored queue takes.
    for (int level = 0; level < 200; ++level) {
        deep = Json::array({std::move(deep)});
    }
    // Parameters must be an object or null. The first four are other JSON types; the last is an
    // object but nested too deep.
    const std::vector<std::pair<std::string, Json>> refusedParams = {
        {"array", Json::array({1, 2})}, {"text", "plain"}, {"number", 3}, {"flag", true},
        {"deep", Json{{"d", deep}}},
    };
    for (const auto& [name, params] : refusedParams) {
        platform::LogCapture log;
        Tarvel::TrackEvent(name, params);
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "\"" + name + "\" is not tracked"), 1)
            << name;
    }
    {
        platform::LogCapture log;
        Tarvel::SetUserProperty("deep", deep);
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "\"deep\" is not set"), 1);
    }
    Tarvel::TrackEvent("kept", {{"n", 1}});
    Tarvel::TrackEvent("none");
    EXPECT_EQ(TarvelStorage::Events().Size(), 2u);
    EXPECT_EQ(TarvelStorage::UserProps().Size(), 1u) << "only \"__last_session__\"";
    // Passes the 500 ms after which a change is written; without it the restart would lose the two
    // events.
    env.Step(600);

    env.Restart();
    env.InitializeKorvexAndTarvel();
    EXPECT_EQ(TarvelStorage::Events().Size(), 2u);
    // A stored document that cannot be read is put aside under such a key, so its absence shows
    // that both queues loaded whole.
    EXPECT_FALSE(env.Store().HasKey("@KORVEX_SDK/DAMAGED/TARVEL/ED"));
    EXPECT_FALSE(env.Store().HasKey("@KORVEX_SDK/DAMAGED/TARVEL/UP"));
}

TEST_F(TarvelDelivery, ACleanExitStoresWhatWasTrackedWithoutWaitingForTheDebounce) {
    env.InitializeKorvex();
    env.Server().SetFailure(StatusFailure(503));
    Tarvel::Initialize();
    // Gets "__last_session__" written first, so that the event and the property below are the
    // changes still waiting for their write.
    env.Step(600);
    Tarvel::TrackEvent("last", {{"n", 1}});
    Tarvel::SetUserProperty("level", 4);

    KorvexSdk::Core::Korvex::SavePendingDocuments();

    const Json events = Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.begin().value()["Name"], "last");
    // The two entries are "__last_session__" and "level".
    EXPECT_EQ(Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/UP")).size(), 2u);
}

// The collector has taken a batch and answered, but the tracker has not read the answer
// when the game exits cleanly: the answer is acted on at the exit, so the next launch does
// not send the same events again.
TEST_F(TarvelDelivery, ABatchAnsweredJustBeforeACleanExitIsNotSentAgainByTheNextLaunch) {
    env.InitializeKorvexAndTarvel();
    env.Step(500);
    Tarvel::TrackEvent("last_moment", {{"n", 1}});
    const auto delivered = [&] {
        const auto events = env.Server().Events();
        return std::count_if(events.begin(), events.end(),
                             [](const auto& event) { return event.eventName == "last_moment"; });
    };
    // RunUntil stops as soon as the cycle's request has been answered. The poll that would read
    // the answer is up to 100 ms away, and the check below relies on that gap.
    ASSERT_TRUE(env.RunUntil([&] { return delivered() == 1; }));
    ASSERT_EQ(TarvelStorage::Events().Size(), 1u) << "the answer is not read yet";

    KorvexSdk::Core::Korvex::SavePendingDocuments();
    env.Restart();
    env.InitializeKorvexAndTarvel();

    EXPECT_TRUE(TarvelStorage::Events().Empty());
    // Covers several cycles of the new launch, any of which would repeat the event if it were
    // still stored.
    env.Step(10'000);
    EXPECT_EQ(delivered(), 1);
}

// A request the collector does not answer in time does not hold the exit up: what it
// carried stays stored for the next launch.
TEST_F(TarvelDelivery, ACleanExitDoesNotWaitForAnAnswerThatIsLate) {
    env.InitializeKorvex();
    Failure late;
    // This delay passes in real time, not on the stepped clock. No Step may come before the save,
    // because it would settle the network and so wait for the answer.
    late.delayMs = 20'000;
    late.path = kUserPropertyPath;
    env.Server().SetFailure(late);
    Tarvel::Initialize();  // its first cycle sends "__last_session__" at once

    KorvexSdk::Core::Korvex::SavePendingDocuments();

    const Json stored = Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/UP"));
    // The unanswered "__last_session__" must still be in the stored document.
    EXPECT_EQ(stored.size(), 1u);
}

// A backlog the collector refused to take in one request: it goes in batches of the oldest,
// and a batch the collector keeps refusing is offered again, first, never dropped.
TEST_F(TarvelDelivery, ABacklogDrainsInBatchesOfTheOldestAndARefusedBatchWaitsAtTheFront) {
    // Two full batches and a remainder: 2 * 500 + 7 = 1007 entries.
    constexpr size_t kBacklog = 2 * Tarvel::MaxEntriesPerRequest + 7;
    env.InitializeKorvex();
    // Only the event path refuses, so the first cycle, which sends properties alone, succeeds and
    // the waits start at 4 s.
    env.Server().SetFailure(StatusFailure(413, kEventPath));
    Tarvel::Initialize();
    for (size_t i = 0; i < kBacklog; ++i) {
        Tarvel::TrackEvent("backlog", {{"i", i}});
        // One millisecond each gives every event a key of its own. The last is in at about 1.1 s,
        // well before the cycle at 4.2 s, so the first batch is already a full one.
        env.Step(1);
    }
    RunUntilNextRequest();
    RunUntilNextRequest();
    const auto refused = RequestsTo(env, kEventPath);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].body, refused[1].body) << "the same oldest batch, offered again";
    EXPECT_EQ(EventNamesOf(refused[0]).size(), Tarvel::MaxEntriesPerRequest);

    env.Server().SetFailure(std::nullopt);
    ASSERT_TRUE(env.RunUntil([&] { return TarvelStorage::Events().Empty(); }));
    const auto all = RequestsTo(env, kEventPath);
    ASSERT_EQ(all.size(), 5u);
    std::vector<size_t> sizes;
    // The first two requests were the refused ones; from index 2 on the backlog is taken.
    for (size_t r = 2; r < all.size(); ++r) {
        sizes.push_back(EventNamesOf(all[r]).size());
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{500, 500, 7}));
    const auto delivered = env.Server().Events();
    ASSERT_EQ(delivered.size(), kBacklog);
    for (size_t i = 0; i < kBacklog; ++i) {
        // The index travels in the parameters, so a lost, repeated or reordered event would shift
        // the sequence.
        EXPECT_EQ(delivered[i].eventParams["i"], i) << "in queue order, each once";
    }
}

// The document of a long queue is joined away from the frame, and read back on a thread of
// its own at the next start; it is still the text the whole queue serialises to, in the
// format earlier installs have stored, after pushes, removals and a restart.
TEST_F(TarvelDelivery, ALongQueueIsStoredInTheFormatOfEarlierInstallsAndLoadsInFront) {
    constexpr int kQueued = 6000;  // long enough to be read on a thread of its own
    env.InitializeKorvex();
    env.Server().SetFailure(StatusFailure(503, kEventPath));
    Tarvel::Initialize();
    const auto storedText = [&] { return env.Store().GetString("@KORVEX_SDK/TARVEL/ED"); };
    // Serialises the queue in memory as it is at the time of the call. Comparing it with the
    // stored text checks the joined document byte for byte, without building it the same way.
    const auto plainText = [] {
        return KorvexSdk::Core::CompactText(
            KorvexSdk::Tarvel::EventsDocument(TarvelStorage::Events()));
    };
    for (int i = 0; i < kQueued; ++i) {
        // The byte FF is not valid in UTF-8, and most multiples of 0.1 have no exact binary form.
        // Both are cases where two ways of writing the text could easily differ.
        Tarvel::TrackEvent(i % 2 == 0 ? "even" : "n\xc3\xa9\xff", {{"i", i}, {"f", 0.1 * i}});
        env.Step(1);
    }
    ASSERT_TRUE(env.RunUntil([&] { return storedText() == plainText(); }, 2'000));
    env.Server().SetFailure(std::nullopt);
    // At least one batch has to be accepted, so that the document is also checked after entries
    // were removed from its front.
    ASSERT_TRUE(env.RunUntil([&] { return TarvelStorage::Events().Size() < kQueued; }));
    // The restart drops whatever is not yet written, so the store has to have caught up with the
    // queue before the size and the oldest key are noted.
    ASSERT_TRUE(env.RunUntil([&] { return storedText() == plainText(); }, 2'000));
    const size_t left = TarvelStorage::Events().Size();
    const std::string oldest = TarvelStorage::Events().Entries().front().first;

    env.Restart();
    // Nothing may be delivered in the second run, or the count of left + 1 would not hold.
    env.Server().SetFailure(StatusFailure(503, kEventPath));
    env.InitializeKorvex();
    Tarvel::Initialize();
    // Tracked while the stored entries are still being read. It has to end up behind them,
    // although it was in the queue before they were.
    Tarvel::TrackEvent("during_load");
    EXPECT_TRUE(TarvelStorage::IsLoading());
    // The load runs on a thread of its own: real time ends it, stepped time only sees it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (TarvelStorage::IsLoading() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        env.Step(4);
    }
    ASSERT_FALSE(TarvelStorage::IsLoading());
    ASSERT_EQ(TarvelStorage::Events().Size(), left + 1);
    EXPECT_EQ(TarvelStorage::Events().Entries().front().first, oldest);
    EXPECT_EQ(TarvelStorage::Events().Entries().back().second.Name, "during_load");
    // After the load a new document has to be written that holds the loaded entries and the new
    // event together.
    EXPECT_TRUE(env.RunUntil([&] { return storedText() == plainText(); }, 2'000));
}

TEST_F(TarvelDelivery, WithoutACollectorUrlEverythingIsQueuedAndStoredAndDeliveryBacksOff) {
    auto settings = env.Settings();
    // Initialisation still succeeds without this URL; only the tracker's cycles fail.
    settings.CollectorUrl = "";
    auto initialize = KorvexSdk::Core::Korvex::Initialize(settings);
    env.Await(initialize);
    Tarvel::Initialize();
    Tarvel::TrackEvent("offline", {{"n", 1}});
    env.Step(100);
    EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 1);
    // Brings the clock to 60.2 s. A cycle starts 0.1 s plus the wait after the one before: 0.1 +
    // 0.1 + 8 = 8.2, and then 8.2 + 0.1 + 12 = 20.3. The sixth would start at 80.6.
    env.Step(60'000);

    // Cycles at 0.1, 8.2, 20.3, 36.4 and 56.5 s, all failed.
    EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 5);
    EXPECT_EQ(Tarvel::NextWaitMs(), 24'000);
    EXPECT_EQ(TarvelStorage::Events().Size(), 1u);
    const Json stored = Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.begin().value()["Name"], "offline");
    // The geolocation lookup does go to the dev server, but it is not listed among these requests.
    EXPECT_TRUE(env.Server().Requests().empty());
}

TEST_F(TarvelDelivery, AWrongTokenIsRefusedAndTheEntriesStay) {
    auto settings = env.Settings();
    settings.Token = "not-the-servers-token";
    auto initialize = KorvexSdk::Core::Korvex::Initialize(settings);
    env.Await(initialize);
    platform::LogCapture log;
    Tarvel::Initialize();
    env.Step(100);
    // One line, because the first cycle has one job: the properties.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "HTTP 401 Unauthorized"), 1);
    EXPECT_EQ(TarvelStorage::UserProps().Size(), 1u);
    EXPECT_EQ(env.Server().Requests()[0].status, 401);
}

TEST_F(TarvelDelivery, TheTokenNeverAppearsInALogLine) {
    platform::LogCapture log;
    auto settings = env.Settings();
    // Puts the token into a URL that is not the dev server's. Log lines about that address may
    // hold it and are skipped below.
    settings.GeoUrl = "http://127.0.0.1:9/" + std::string(sdk_test::kToken);
    auto initialize = KorvexSdk::Core::Korvex::Initialize(settings);
    env.Await(initialize);
    Tarvel::Initialize();
    // A reserved name, so that the refusal message is among the lines searched. The two failures
    // that follow add those for a bad status and for a reply that is not JSON.
    Tarvel::SetUserProperty("__geo_city__", "x");
    Tarvel::TrackEvent("e");
    env.Server().SetFailure(StatusFailure(500));
    env.Step(30'000);
    env.Server().SetFailure(BodyFailure("plain"));
    env.Step(30'000);

    // Without any captured line the loop below would pass and prove nothing.
    ASSERT_FALSE(log.Records().empty());
    for (const auto& record : log.Records()) {
        if (record.message.find("127.0.0.1:9") != std::string::npos) {
            continue;  // the geolocation URL was made to hold it on purpose
        }
        EXPECT_EQ(record.message.find(sdk_test::kToken), std::string::npos) << record.message;
    }
    for (const auto& request : env.Server().Requests()) {
        EXPECT_EQ(request.headers.dump().find(sdk_test::kToken), std::string::npos);
    }
}

// A tracked event is in the store at once, so the game's next flush carries it; the other
// changes (user properties, delivered batches leaving) are written whole 500 ms later.
TEST_F(TarvelDelivery, ATrackedEventIsStoredAtOnceAndOtherChangesAreWrittenWhole500MsLater) {
    env.InitializeKorvex();
    env.Server().SetFailure(StatusFailure(500));
    Tarvel::Initialize();
    const int64_t trackedAt = sdk_test::kStartUnixMs + env.NowMs();
    Tarvel::TrackEvent("a", {{"x", 1}});
    EXPECT_EQ(Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED")).size(), 1u);
    env.Step(100);
    Tarvel::TrackEvent("b");
    const Json stored = Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED"));
    ASSERT_EQ(stored.size(), 2u) << "each write holds the whole queue as it is then";
    const Json& entry = stored.begin().value();
    EXPECT_THAT(MemberNames(entry), ElementsAre("Name", "Params", "Timestamp"));
    EXPECT_EQ(entry["Name"], "a");
    EXPECT_EQ(entry["Params"], Json::parse(R"({"x":1})"));
    EXPECT_EQ(entry["Timestamp"], trackedAt);

    env.Store().Flush();
    const auto inFile = platform::ReadSettingsStore(env.Store().File());
    const auto found =
        std::find_if(inFile.begin(), inFile.end(), [](const platform::StoreEntry& candidate) {
            return candidate.key == "@KORVEX_SDK/TARVEL/ED";
        });
    ASSERT_NE(found, inFile.end()) << "the next flush carries the queue to the file";
    EXPECT_EQ(Json::parse(std::get<std::string>(found->value)).size(), 2u);

    // "__last_session__" was queued by Initialize, 100 ms before the step ended.
    EXPECT_FALSE(env.Store().HasKey("@KORVEX_SDK/TARVEL/UP"));
    env.Step(399);
    EXPECT_FALSE(env.Store().HasKey("@KORVEX_SDK/TARVEL/UP"));
    env.Step(1);
    const Json props = Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/UP"));
    EXPECT_THAT(MemberNames(props.begin().value()), ElementsAre("Name", "Value"));

    env.Server().SetFailure(std::nullopt);
    ASSERT_TRUE(env.RunUntil([&] { return env.Server().Events().size() == 2; }));
    env.Step(100);
    EXPECT_TRUE(TarvelStorage::Events().Empty());
    EXPECT_EQ(Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED")).size(), 2u);
    env.Step(500);
    EXPECT_TRUE(Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED")).empty())
        << "the delivered batch leaves the stored queue 500 ms after it left the queue";
}

// Events of a run whose SDK has not started yet are queued and stored at once, each with its
// own time and counted; the tracker sends them once it runs, or the next launch does.
TEST_F(TarvelDelivery, EventsTrackedBeforeTheSdkStartsAreStoredWithTheirOwnTimesAndSentLater) {
    Tarvel::TrackEvent("early", {{"n", 1}});
    env.Step(1500);
    Tarvel::TrackEvent("early", {{"n", 2}});
    ASSERT_EQ(Json::parse(env.Store().GetString("@KORVEX_SDK/TARVEL/ED")).size(), 2u)
        << "stored before anything of the SDK has started";
    EXPECT_TRUE(env.Server().Requests().empty());

    env.Restart();  // the run ends before the SDK was ready
    env.Step(1000);
    Tarvel::TrackEvent("early", {{"n", 3}});
    env.InitializeKorvexAndTarvel();
    ASSERT_TRUE(env.RunUntil([&] { return env.Server().Events().size() == 3; }));
    const auto events = env.Server().Events();
    EXPECT_EQ(events[0].eventTimeMs, sdk_test::kStartUnixMs);
    EXPECT_EQ(events[1].eventTimeMs, sdk_test::kStartUnixMs + 1500);
    EXPECT_EQ(events[2].eventTimeMs, sdk_test::kStartUnixMs + 2500);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(events[static_cast<size_t>(n - 1)].eventParams, Json({{"n", n}}));
    }
    env.Step(1000);
    EXPECT_EQ(Json::parse(env.Store().GetString("@KORVEX_SDK/EVENT_COUNTERS")),
              Json({{"early", 1}}))
        << "the third, tracked before the stored counters were read, counts on top of them";
}

// A redirect is no delivery: the batch stays and the cycle counts as failed, as any refusal.
TEST_F(TarvelDelivery, ARedirectIsAFailedCycleAndTheBatchIsSentAgain) {
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        env.Restart();
        env.Server().Reset();
        env.InitializeKorvexAndTarvel();
        env.Step(100);
        env.Server().SetFailure(StatusFailure(status, kEventPath));
        Tarvel::TrackEvent("redirected");
        RunUntilNextRequest();
        env.Step(100);
        EXPECT_EQ(Tarvel::CollectingErrorsCounter(), 1);
        EXPECT_EQ(Tarvel::NextWaitMs(), 8000);
        EXPECT_EQ(TarvelStorage::Events().Size(), 1u);
        env.Server().SetFailure(std::nullopt);
        ASSERT_TRUE(env.RunUntil([&] { return env.Server().Events().size() == 1; }));
        EXPECT_EQ(RequestsTo(env, kEventPath).size(), 2u) << "sent again, not followed";
    }
}

}  // namespace
