/*
 * Checks that opening a store at an unusable path throws a std::runtime_error that names the path.
 * Each case is a function that prepares such a place inside a fresh TempDir and returns the store
 * path; one test body runs them all. An empty path back means the place could not be made
 * unwritable, and the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::TempDir;
namespace fs = std::filesystem;

struct UnwritableCase {
    const char* name;
    // Makes the place and returns the store file's path in it, or an empty path when this
    // user cannot be kept from writing there.
    std::function<fs::path(const fs::path& dir)> make;
};

// GoogleTest prints a parameter with this operator; without it a failure would show raw bytes.
std::ostream& operator<<(std::ostream& out, const UnwritableCase& c) {
    return out << c.name;
}

class UnwritableStoreTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableStoreTest, OpeningThrowsAClearRuntimeError) {
    TempDir dir;
    const fs::path file = GetParam().make(dir.Path());
    if (file.empty()) {
        GTEST_SKIP() << "permissions do not bind this user (root)";
    }
    try {
        SettingsStore::Open(file);
        FAIL() << "opened a store at " << file;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableStoreTest,
    ::testing::Values(
        UnwritableCase{"ReadOnlyDirectory",
                       [](const fs::path& dir) {
                           const fs::path locked = dir / "locked";
                           fs::create_directory(locked);
                           fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
                           // Root is not bound by the missing write right, so its probe file gets
                           // made and the case gives up with an empty path.
                           const bool writable = static_cast<bool>(std::ofstream(locked / "probe"));
                           return writable ? fs::path() : locked / "settings.db";
                       }},
        UnwritableCase{"DirectoryThatIsAFile",
                       [](const fs::path& dir) {
                           // The temporary stream closes at the end of the statement, leaving a
                           // plain file where the path needs a directory.
                           std::ofstream(dir / "plain") << "not a directory";
                           return dir / "plain" / "settings.db";
                       }},
        UnwritableCase{"MissingDirectory",
                       [](const fs::path& dir) { return dir / "missing" / "settings.db"; }},
        UnwritableCase{"PathThatIsADirectory",
                       [](const fs::path& dir) {
                           fs::create_directory(dir / "settings.db");
                           return dir / "settings.db";
                       }}),
    [](const ::testing::TestParamInfo<UnwritableCase>& test) {
        // GoogleTest wants only letters, digits and underscores in these names, so the case names
        // have no spaces.
        return std::string(test.param.name);
    });

}  // namespace
}  // namespace platform
