/*
 * Drives a DebounceDispatcher on scheduler time that is moved by hand and records which action ran
 * at which millisecond. Actions built by Recording append to runs when Update reaches their due
 * time, so no test really waits.
 */
#include "sdk/core/Utils/DebounceDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/core/Runtime.h"

namespace {

using KorvexSdk::Core::Utils::DebounceDispatcher;

struct ActionRun {
    std::string action;
    int64_t atMs;
    bool operator==(const ActionRun&) const = default;
};

class DebounceDispatcherTest : public testing::Test {
protected:
    DebounceDispatcher::Action Recording(const std::string& name) {
        return DebounceDispatcher::MakeAction([this, name] {
            runs.push_back({name, scheduler.NowMs()});
        });
    }

    KorvexSdk::Core::Scheduler scheduler;
    KorvexSdk::Core::SteppedClock clock{0};
    platform::HttpClient http;
    // Declared after the three objects it is built from, so it is destroyed before them.
    KorvexSdk::Core::ScopedRuntime runtime{scheduler, clock, http};
    std::vector<ActionRun> runs;
};

TEST_F(DebounceDispatcherTest, ANewActionCancelsTheOneBeforeIt) {
    DebounceDispatcher dispatcher(200);
    dispatcher.Dispatch(Recording("a"));
    scheduler.Update(100);
    dispatcher.Dispatch(Recording("b"));
    scheduler.Update(1000);

    // The first action was due at 200 and is dropped; b is due at 100 + 200 = 300. NowMs reads 300
    // inside it although one Update jumps to 1100.
    EXPECT_EQ(runs, (std::vector<ActionRun>{{"b", 300}}));
}

TEST_F(DebounceDispatcherTest, TheSameActionRunsAfterEveryDispatch) {
    DebounceDispatcher dispatcher(200);
    const auto a = Recording("a");
    dispatcher.Dispatch(a);
    scheduler.Update(100);
    dispatcher.Dispatch(a);
    scheduler.Update(1000);

    // Dispatching the same Action again leaves its pending run alone, so both 0 + 200 and 100 +
    // 200 happen.
    EXPECT_EQ(runs, (std::vector<ActionRun>{{"a", 200}, {"a", 300}}));
}

TEST_F(DebounceDispatcherTest, DispatchReturnsAtOnceAndAGoneDispatcherRunsNothing) {
    {
        DebounceDispatcher dispatcher(500);
        dispatcher.Dispatch(Recording("a"));
        EXPECT_TRUE(runs.empty());
    }
    scheduler.Update(1000);
    EXPECT_TRUE(runs.empty());
}

}  // namespace
