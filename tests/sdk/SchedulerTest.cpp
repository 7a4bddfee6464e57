#include "sdk/core/Async/Delay.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "sdk/core/Runtime.h"

namespace {

using KorvexSdk::Core::Delay;
using KorvexSdk::Core::Scheduler;
using KorvexSdk::Core::SteppedClock;
using KorvexSdk::Core::Task;

class SchedulerTest : public testing::Test {
protected:
    // The runtime refers to the three members above it, so it is declared last and destroyed
    // first.
    Scheduler scheduler;
    SteppedClock clock{0};
    platform::HttpClient http;
    KorvexSdk::Core::ScopedRuntime runtime{scheduler, clock, http};
};

// Records the time after each wait: started at 0, it notes 100 and then 350.
Task<void> WaitTwice(std::vector<int64_t>& seen) {
    co_await Delay(100);
    seen.push_back(KorvexSdk::Core::Runtime::MainScheduler().NowMs());
    co_await Delay(250);
    seen.push_back(KorvexSdk::Core::Runtime::MainScheduler().NowMs());
}

TEST_F(SchedulerTest, TimersFireAtTheirOwnTimesWhateverTheStep) {
    std::vector<int64_t> seen;
    Task<void> task = WaitTwice(seen);
    scheduler.After(200, [&] { seen.push_back(scheduler.NowMs() * 10); });

    // Inside one Update each timer still sees its own due time: the task notes 100, the plain
    // timer 200 * 10 = 2000, and the task's second wait ends at 350.
    scheduler.Update(10'000);  // one big step

    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(seen, (std::vector<int64_t>{100, 2000, 350}));
    EXPECT_EQ(scheduler.NowMs(), 10'000);
}

TEST_F(SchedulerTest, NothingRunsBeforeItIsDue) {
    std::vector<int64_t> seen;
    Task<void> task = WaitTwice(seen);
    scheduler.Update(99);
    EXPECT_TRUE(seen.empty());
    // The second wait counts from the first timer's due time of 100, so it ends at 350 although
    // the first timer ran late, within the update to 349.
    scheduler.Update(349);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(task.IsDone());
    scheduler.Update(350);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(SchedulerTest, ACleanExitRunsOnlyTheTimersMarkedForItInTheirOrder) {
    std::vector<std::string> ran;
    scheduler.After(100, [&] { ran.push_back("plain"); });
    scheduler.AfterOrAtExit(500, [&] { ran.push_back("save-late"); });
    scheduler.AfterOrAtExit(200, [&] {
        ran.push_back(scheduler.IsExiting() ? "save-early-exiting" : "save-early");
        // A timer made while the exit timers run is run in the same pass, without waiting for its
        // 1000 ms.
        scheduler.AfterOrAtExit(1000, [&] { ran.push_back("made-by-a-save"); });
    });

    scheduler.RunExitTimers();

    EXPECT_EQ(ran, (std::vector<std::string>{"save-early-exiting", "save-late", "made-by-a-save"}));
    EXPECT_FALSE(scheduler.IsExiting());
    EXPECT_EQ(scheduler.PendingTimers(), 1u);
    scheduler.Update(10'000);
    EXPECT_EQ(ran.back(), "plain");
    EXPECT_EQ(ran.size(), 4u) << "nothing that ran at the exit runs again";
}

Task<int> Child(bool fail) {
    co_await Delay(50);
    if (fail) {
        throw std::runtime_error("child failed");
    }
    co_return 7;
}

Task<int> Parent(bool fail) {
    const int value = co_await Child(fail);
    co_return value * 2;
}

TEST_F(SchedulerTest, ResultsAndErrorsTravelThroughAwaits) {
    Task<int> ok = Parent(false);
    Task<int> failing = Parent(true);
    scheduler.Update(50);

    ASSERT_TRUE(ok.IsDone());
    EXPECT_EQ(ok.Result(), 14);
    ASSERT_TRUE(failing.IsFailed());
    // The error is thrown in Child, passes through the co_await in Parent and comes out at Result.
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(SchedulerTest, DestroyingAnUnfinishedTaskCancelsItsWaits) {
    std::vector<int64_t> seen;
    {
        Task<int> nested = Parent(false);
        Task<void> task = WaitTwice(seen);
        // One timer belongs to WaitTwice and one to the Child that Parent awaits, so destroying
        // the outer task has to end the inner wait as well.
        EXPECT_EQ(scheduler.PendingTimers(), 2u);
    }
    EXPECT_EQ(scheduler.PendingTimers(), 0u);
    scheduler.Update(1000);
    EXPECT_TRUE(seen.empty());
}

Task<void> FailLater() {
    co_await Delay(10);
    throw std::runtime_error("background trouble");
}

TEST_F(SchedulerTest, SpawnedTasksRunToTheEndAndTheirErrorsAreLogged) {
    platform::LogCapture log;
    std::vector<int64_t> seen;
    scheduler.Spawn(WaitTwice(seen));
    scheduler.Spawn(FailLater());
    EXPECT_EQ(scheduler.SpawnedTasks(), 2u);

    scheduler.Update(400);

    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(scheduler.SpawnedTasks(), 0u);
    // Nobody holds a spawned task to read its result, so the log is where its error shows.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "background trouble"), 1);
}

TEST_F(SchedulerTest, DestroyingTheSchedulerEndsWhatStillRuns) {
    auto own = std::make_unique<Scheduler>();
    std::vector<int64_t> seen;
    {
        KorvexSdk::Core::ScopedRuntime inner{*own, clock, http};
        own->Spawn(WaitTwice(seen));
    }
    own.reset();  // must not resume or leak the task
    EXPECT_TRUE(seen.empty());
}

}  // namespace
