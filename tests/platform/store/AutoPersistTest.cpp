#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/ChildProcess.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::ChildProcess;
using store_test::TempDir;
using namespace std::chrono_literals;

// The writer never flushes and is killed, so neither Flush() nor closing the store can have
// written what the file holds afterwards.
TEST(AutoPersistTest, WritesReachTheFileWithinASecondWithoutAFlush) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    SettingsStore::Open(file)->SetInt("doomed", 1);

    ChildProcess writer(STORE_UNFLUSHED_WRITER, {file.string()});
    ASSERT_EQ(writer.ReadLine(std::chrono::steady_clock::now() + 30s), "written");
    // The store promises a second; the rest is margin for a loaded machine.
    std::this_thread::sleep_for(1500ms);
    writer.Kill();

    LogCapture log;
    const auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetInt("unflushed.int"), 7);
    EXPECT_EQ(store->GetFloat("unflushed.float"), 0.5f);
    EXPECT_EQ(store->GetString("unflushed.string"), "seven");
    EXPECT_FALSE(store->HasKey("doomed"));
    EXPECT_TRUE(log.Records().empty());
}

// Killed well within the store's own delay: only PersistSoon can have written the file.
TEST(AutoPersistTest, PersistSoonWritesWithoutWaitingForTheDelay) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    SettingsStore::Open(file)->SetInt("doomed", 1);

    ChildProcess writer(STORE_UNFLUSHED_WRITER, {file.string(), "--persist-soon"});
    ASSERT_EQ(writer.ReadLine(std::chrono::steady_clock::now() + 30s), "written");
    std::this_thread::sleep_for(250ms);
    writer.Kill();

    const auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetString("unflushed.string"), "seven");
    EXPECT_FALSE(store->HasKey("doomed"));
}

}  // namespace
}  // namespace platform
