#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/ChildProcess.h"
#include "tests/platform/store/CrashRound.h"
#include "tests/platform/store/StoreValues.h"
#include "tests/platform/store/TempDir.h"

namespace platform {
namespace {

using store_test::ChildProcess;
using store_test::Describe;
using store_test::RoundEntries;
using store_test::TempDir;
using namespace std::chrono_literals;

// The round of a "flushed N" line, or nothing for other lines.
std::optional<int32_t> FlushedRound(const std::string& line) {
    constexpr std::string_view prefix = "flushed ";
    if (!line.starts_with(prefix)) {
        return std::nullopt;
    }
    int32_t round = 0;
    const char* end = line.data() + line.size();
    const auto [rest, error] = std::from_chars(line.data() + prefix.size(), end, round);
    return error == std::errc() && rest == end ? std::optional<int32_t>(round) : std::nullopt;
}

// Kills a writer that flushes round after round at random moments, again and again on the
// same file, and checks that the file always opens cleanly and holds exactly one whole
// round, no older than the last one the writer reported as flushed.
TEST(CrashTest, AKilledWriterLeavesEveryFlushedRoundWholeAndTheFileSound) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(0, 250);

    int32_t reported = 0;
    for (int kill = 0; kill < 10; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            ChildProcess writer(STORE_FLUSH_LOOP_WRITER, {file.string()});
            const auto opened = writer.ReadLine(std::chrono::steady_clock::now() + 30s);
            ASSERT_TRUE(opened.has_value() && opened->starts_with("opened")) << opened.value_or("");
            const auto killAt =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
            while (const auto line = writer.ReadLine(killAt)) {
                reported = FlushedRound(*line).value_or(reported);
            }
            writer.Kill();
            // Lines written before the kill are still in the pipe.
            while (const auto line = writer.ReadLine(std::chrono::steady_clock::now() + 10s)) {
                reported = FlushedRound(*line).value_or(reported);
            }
        }

        LogCapture log;
        const auto store = SettingsStore::Open(file);
        EXPECT_TRUE(log.Records().empty()) << log.Records().front().message;
        const int32_t round = store->GetInt("round");
        EXPECT_GE(round, reported);
        EXPECT_EQ(Describe(store->Entries()), Describe(RoundEntries(round)));
        reported = round;
    }
    // Otherwise no kill landed while the writer was at work, and nothing was shown.
    EXPECT_GT(reported, 0);
    int others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        others += entry.path().filename() != "settings.db" ? 1 : 0;
    }
    EXPECT_EQ(others, 0) << "files were moved aside or left behind";
}

}  // namespace
}  // namespace platform
