/*
 * Checks that a DataDirectoryLock keeps a second one out of the same directory, frees it when
 * destroyed or when its process dies, and tells a missing directory from a busy one. Each test
 * works in its own TempDir. The middle test forks a child to hold the lock and learns through a
 * pipe when it has it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/store/DataDirectoryLock.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::TempDir;

TEST(DataDirectoryLockTest, OneHolderAtATimeAndTheDirectoryIsFreeAgainAfterIt) {
    TempDir dir;
    // The optional lets reset() end the first lock before the scope does.
    std::optional<DataDirectoryLock> first(std::in_place, dir.Path());
    EXPECT_THROW(DataDirectoryLock second(dir.Path()), DataDirectoryInUse);
    first.reset();
    EXPECT_NO_THROW(DataDirectoryLock again(dir.Path()));
}

TEST(DataDirectoryLockTest, AProcessThatDiesHoldingItLetsItGo) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        DataDirectoryLock lock(dir.Path());
        const char held = 1;
        (void)!write(ready[1], &held, 1);
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has the lock; an earlier attempt could succeed and fail the test.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_THROW(DataDirectoryLock whileHeld(dir.Path()), DataDirectoryInUse);
    kill(holder, SIGKILL);
    // Until the child is reaped, its lock may not be released yet.
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(DataDirectoryLock afterDeath(dir.Path()));
    close(ready[0]);
    close(ready[1]);
}

TEST(DataDirectoryLockTest, AMissingDirectoryIsAClearError) {
    TempDir dir;
    try {
        DataDirectoryLock lock(dir.Path() / "missing");
        FAIL() << "locked a directory that does not exist";
    } catch (const DataDirectoryInUse&) {
        FAIL() << "a missing directory is not one in use";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace platform
