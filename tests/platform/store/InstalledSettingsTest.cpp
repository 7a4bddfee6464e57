/*
 * Checks the installed settings: asking for them with none installed throws, and nested
 * ScopedSettings objects put stores in and take them out again in reverse order. Installing and
 * restoring a store must also raise the generation number that caches compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::TempDir;

TEST(InstalledSettingsTest, ReadingTheSettingsWithNoneInstalledIsAProgrammingError) {
    EXPECT_FALSE(HasSettings());
    EXPECT_THROW(Settings(), std::logic_error);
}

TEST(InstalledSettingsTest, ScopedSettingsInstallsForItsLifetimeAndRestoresThePrevious) {
    TempDir dir;
    const auto outer = SettingsStore::Open(dir.Path() / "outer.db");
    const auto inner = SettingsStore::Open(dir.Path() / "inner.db");
    const uint64_t start = SettingsGeneration();
    {
        ScopedSettings installOuter(*outer);
        EXPECT_TRUE(HasSettings());
        EXPECT_EQ(&Settings(), outer.get());
        // Only growth is checked: if this is 5, the inner install must give at least 6 and the
        // restore at least 7.
        const uint64_t outerGeneration = SettingsGeneration();
        EXPECT_GT(outerGeneration, start);
        {
            ScopedSettings installInner(*inner);
            EXPECT_EQ(&Settings(), inner.get());
            EXPECT_GT(SettingsGeneration(), outerGeneration);
        }
        EXPECT_EQ(&Settings(), outer.get());
        // Caches built over the inner store must see that they are stale.
        EXPECT_GT(SettingsGeneration(), outerGeneration + 1);
    }
    EXPECT_FALSE(HasSettings());
}

}  // namespace
}  // namespace platform
