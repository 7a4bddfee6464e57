// The game and its inspectors given what they cannot use: each says so in one line, with a
// clear exit code, and nothing it keeps is lost or changed on the way.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::RunCommand;

// Long enough for any of these runs; a run that waits on a pipe is stopped and fails.
GameRun RunBounded(const std::string& args, const std::string& before = "") {
    return RunCommand(before + "timeout 60 " + std::string(DOMVALE_BINARY) + " " + args);
}

long LineCount(const std::string& output) {
    return std::count(output.begin(), output.end(), '\n');
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs statements on the store file behind the game's back, as a damaged install would have it.
void ExecOnStore(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class BadInputTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::path Store() const { return data / "settings.sqlite"; }

    // A played install: a clean run of a few seconds.
    void Played() {
        const GameRun run = RunBounded("--headless --seconds 3 --data-dir " + data.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
};

TEST_F(BadInputTest, APipeOrDirectoryWhereTheGameKeepsAFileIsOneLineAndNoWait) {
    struct Case {
        const char* file;  // in the data directory
        bool directory;    // else a named pipe
        const char* command;
        const char* says;
        int exitCode;
    };
    for (const Case& c : {
             Case{"settings.sqlite", false, "--headless --seconds 1", "the settings store", 2},
             Case{"settings.sqlite", false, "store dump", "the settings store", 2},
             Case{"settings.sqlite", false, "remote-config", "the settings store", 2},
             Case{"settings.sqlite-shm", true, "--headless --seconds 1",
                  "the settings store's log index", 2},
             Case{"settings.sqlite-wal", false, "--headless --seconds 1",
                  "the settings store's log", 2},
             Case{"tracking_consent.json", false, "--headless --seconds 3",
                  "the kept tracking-consent answer", 2},
             Case{"tracking_consent.json", true, "--headless --seconds 3",
                  "the kept tracking-consent answer", 2},
             Case{"vendors.jsonl", false, "--headless --seconds 1", "the vendors' record", 2},
             Case{"notifications.json", false, "notifications", "the notification schedule", 1},
         }) {
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path path = data / c.file;
        if (c.directory) {
            fs::create_directory(path);
        } else {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        }
        const std::string label = std::string(c.file) + " / " + c.command;
        const GameRun run = RunBounded(std::string(c.command) + " --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, c.exitCode) << label << ": " << run.output;
        EXPECT_EQ(LineCount(run.output), 1) << label << ": " << run.output;
        const std::string kind = c.directory ? "a directory" : "a named pipe";
        EXPECT_NE(run.output.find(std::string(c.says) + " "), std::string::npos)
            << label << ": " << run.output;
        EXPECT_NE(run.output.find(c.file + std::string(" is ") + kind + ", not a file"),
                  std::string::npos)
            << label << ": " << run.output;
    }
}

TEST_F(BadInputTest, ASettingsFileThatIsNoFileOrTooLargeIsOneLineAndExitTwo) {
    const fs::path pipe = dir.Path() / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const fs::path large = dir.Path() / "large.json";
    std::ofstream(large) << std::string(2 << 20, ' ') << "{}";
    struct Case {
        std::string config;
        std::string says;
    };
    for (const Case& c : {
             Case{dir.Path().string(), "is a directory, not a file"},
             Case{pipe.string(), "is a named pipe, not a file"},
             Case{"/dev/zero", "is a device, not a file"},
             Case{large.string(), "is larger than 1048576 bytes"},
         }) {
        const GameRun run = RunBounded("--headless --seconds 1 --data-dir " + data.string() +
                                       " --config " + c.config);
        EXPECT_EQ(run.exitCode, 2) << c.config << ": " << run.output;
        EXPECT_EQ(run.output, "domvale: the settings file " + c.config + " " + c.says + "\n");
    }
}

TEST_F(BadInputTest, AnOutputNamingOneOfTheGamesOwnFilesIsRefusedAndTheFileKept) {
    Played();
    const std::string store = ReadBytes(Store());
    fs::create_symlink(data, dir.Path() / "link-to-data");
    fs::create_symlink(data / "settings.sqlite-wal", dir.Path() / "link-to-log");
    fs::create_hard_link(Store(), dir.Path() / "second-name");
    struct Case {
        const char* option;
        std::string path;
        const char* kept;
    };
    for (const Case& c : {
             Case{"--trace", (data / ".." / "data" / "settings.sqlite").string(),
                  "settings.sqlite"},
             Case{"--trace", (dir.Path() / "link-to-log").string(), "settings.sqlite-wal"},
             Case{"--trace", (dir.Path() / "link-to-data" / "domvale.lock").string(),
                  "domvale.lock"},
             Case{"--trace", (dir.Path() / "second-name").string(), "settings.sqlite"},
             Case{"--trace", (data / "vendors.jsonl").string(), "vendors.jsonl"},
             // Refused before any window opens, so no display is needed to see it.
             Case{"--screenshot", (data / "settings.sqlite-shm").string(), "settings.sqlite-shm"},
         }) {
        const std::string tail =
            std::string(c.option) == "--screenshot" ? " --at 1" : " --headless";
        const GameRun run = RunBounded(std::string(c.option) + " " + c.path + tail +
                                       " --seconds 1 --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 2) << c.path << ": " << run.output;
        EXPECT_EQ(LineCount(run.output), 1) << c.path << ": " << run.output;
        EXPECT_TRUE(run.output.starts_with("domvale: " + std::string(c.option) + " " + c.path +
                                           " is the game's own " + (data / c.kept).string()))
            << run.output;
        EXPECT_EQ(ReadBytes(Store()), store) << c.path;
    }
    EXPECT_FALSE(fs::exists(data / "settings.sqlite-wal"));
}

// A full disk, made by a file-size limit: the store's write fails, the run stops at once and
// says so in one line, and fails.
TEST_F(BadInputTest, AStoreWriteThatFailsStopsTheRunWithOneLineAndExitOne) {
    const auto started = std::chrono::steady_clock::now();
    const GameRun run =
        RunBounded("--headless --autoplay --seconds 600 --data-dir " + data.string(),
                   "trap '' XFSZ; ulimit -f 80; ");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(LineCount(run.output), 1) << run.output;
    EXPECT_TRUE(
        run.output.starts_with("domvale: settings store " + Store().string() + ": cannot write "))
        << run.output;
    EXPECT_TRUE(run.output.ends_with("; they are lost\n")) << run.output;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

// One value that cannot be read costs that value only, loudly: its default, one warning
// naming it, and the rest of the install kept.
TEST_F(BadInputTest, AStoredValueThatCannotBeReadIsOneWarningAndItsDefault) {
    struct Case {
        const char* name;
        std::string sql;
        const char* warns;
        const char* builds;  // the plot the run starts
    };
    const std::string put = "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ";
    for (const Case& c : {
             Case{"level beyond an int", put + "('CurrentLevel', 'int', 1099511627776)",
                  "the entry \"CurrentLevel\" cannot be read (a number too large for an int "
                  "entry)",
                  "land_cottage"},
             Case{"unknown kind", put + "('CurrentLevel', 'bigint', 1)",
                  "the entry \"CurrentLevel\" cannot be read (a kind of value this build does "
                  "not know)",
                  "land_cottage"},
             Case{"level below 0", put + "('CurrentLevel', 'int', -5)",
                  "the saved plot number -5 (\"CurrentLevel\") is below 0", "land_cottage"},
             Case{"street below 0", put + "('CurrentStreet', 'int', -3)",
                  "the saved street number -3 (\"CurrentStreet\") is below 0", "land_cottage"},
             // The last street number: its plots' ids are counted wide, not wrapped.
             Case{"last street", put + "('CurrentStreet', 'int', 2147483647)", nullptr,
                  "land_cottage#2147483648"},
         }) {
        fs::remove_all(data);
        Played();
        ExecOnStore(Store(), put + "('SoundSetting', 'int', 1);" + c.sql);
        const fs::path trace = dir.Path() / "trace.jsonl";
        const GameRun run = RunBounded("--headless --seconds 3 --data-dir " + data.string() +
                                       " --trace " + trace.string());
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.output;
        if (c.warns != nullptr) {
            EXPECT_EQ(LineCount(run.output), 1) << c.name << ": " << run.output;
            EXPECT_TRUE(run.output.starts_with("domvale: warning: ")) << c.name << run.output;
            EXPECT_NE(run.output.find(c.warns), std::string::npos) << c.name << ": " << run.output;
        } else {
            EXPECT_EQ(run.output, "") << c.name;
        }
        std::vector<std::string> started;
        for (const auto& line : testing_support::ReadTrace(trace.string())) {
            if (line.value("analytics", "") == "level_started") {
                started.push_back(line["params"].value("level", ""));
            }
        }
        EXPECT_EQ(started, std::vector<std::string>{c.builds}) << c.name;
        const GameRun dump = RunBounded("store dump --data-dir " + data.string());
        const auto stored = nlohmann::json::parse(dump.output.substr(dump.output.find('{')));
        EXPECT_EQ(stored.value("SoundSetting", 0), 1) << c.name;
        EXPECT_EQ(stored.value("CurrentApplicationVersion", ""), DOMVALE_VERSION) << c.name;
        EXPECT_EQ(FileNames(data).size(), 4u) << c.name << ": nothing set aside";
    }
}

// A stored document that cannot be read is reported by its key and what is wrong with it,
// never by quoting it: what replaced it may be anything, a token among it.
TEST_F(BadInputTest, ADamagedStoredDocumentIsReportedWithoutQuotingIt) {
    for (const char* key : {"@KORVEX_SDK/USER_PROPERTIES", "@KORVEX_SDK/TARVEL/ED"}) {
        fs::remove_all(data);
        Played();
        ExecOnStore(Store(), "INSERT OR REPLACE INTO entries (key, kind, value) VALUES ('" +
                                 std::string(key) + "', 'string', '\"17SECRET-abc')");
        const GameRun run = RunBounded("--headless --seconds 3 --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 0) << key << ": " << run.output;
        EXPECT_EQ(LineCount(run.output), 1) << key << ": " << run.output;
        EXPECT_NE(run.output.find(std::string(key).substr(std::string("@KORVEX_SDK/").size()) +
                                  "\" is damaged"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("not valid JSON"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("SECRET"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("17"), std::string::npos) << run.output;
    }
}

TEST_F(BadInputTest, AnEmptyStoreFileIsReportedAsDamagedAndSetAside) {
    fs::create_directories(data);
    std::ofstream{Store()};
    const GameRun dump = RunBounded("store dump --data-dir " + data.string());
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_EQ(dump.output, "domvale: settings store " + Store().string() +
                               " is damaged or is not a settings store (it is empty)\n");
    EXPECT_EQ(FileNames(data), std::vector<std::string>{"settings.sqlite"});

    const GameRun run = RunBounded("--headless --seconds 1 --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LineCount(run.output), 1) << run.output;
    EXPECT_NE(run.output.find("(it is empty); moved it aside to " + Store().string() + ".damaged-"),
              std::string::npos)
        << run.output;
}

// The inspectors only read: they make nothing beside the store and work where they may not
// write, as another user of the install would run them.
TEST_F(BadInputTest, TheInspectorsReadAnInstallTheyMayNotWriteToAndMakeNothingThere) {
    Played();
    const std::vector<std::string> before = FileNames(data);
    const std::string store = ReadBytes(Store());
    // Root writes anywhere: the inspectors then run as the unprivileged "nobody".
    const bool root = geteuid() == 0;
    std::string asReader;
    if (root) {
        asReader = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        fs::permissions(dir.Path(), fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    } else {
        fs::permissions(data, fs::perms::owner_write, fs::perm_options::remove);
    }
    for (const char* inspector : {"store dump", "remote-config", "notifications"}) {
        const GameRun run =
            RunBounded(std::string(inspector) + " --data-dir " + data.string(), asReader);
        EXPECT_EQ(run.exitCode, 0) << inspector << ": " << run.output;
        EXPECT_EQ(run.output.find("domvale:"), std::string::npos) << inspector << run.output;
        EXPECT_EQ(FileNames(data), before) << inspector;
    }
    if (!root) fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(Store()), store);
}

TEST_F(BadInputTest, TheStoreToolNamesAValueThatIsNotUtf8AndDumpsItSafely) {
    Played();
    ExecOnStore(Store(),
                "INSERT INTO entries (key, kind, value) VALUES "
                "('PlayerName', 'string', CAST(X'4164E16121' AS TEXT))");
    const std::string dumpCommand =
        std::string(DOMVALE_BINARY) + " store dump --data-dir " + data.string();
    const GameRun dump = RunCommand("(" + dumpCommand + " 2>/dev/null)");
    const GameRun warnings = RunCommand("(" + dumpCommand + " 2>&1 >/dev/null)");
    EXPECT_EQ(dump.exitCode, 0) << warnings.output;
    EXPECT_EQ(warnings.output,
              "domvale: warning: the value of \"PlayerName\" is not valid UTF-8: it is shown with "
              "U+FFFD for each bad byte\n");
    const auto stored = nlohmann::json::parse(dump.output);
    EXPECT_EQ(stored.at("PlayerName"),
              "Ad\xEF\xBF\xBD"
              "a!");
    EXPECT_EQ(stored.at("CurrentApplicationVersion"), DOMVALE_VERSION);
}

TEST_F(BadInputTest, TheRemindersOfADirectoryThatDoesNotExistAreAnError) {
    const GameRun run = RunBounded("notifications --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "domvale: there is no data directory " + data.string() + "\n");
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(BadInputTest, AReminderScheduleThatCannotBeWrittenSaysWhatFailedAndLeavesNoTemporaryFile) {
    fs::create_directories(data);
    fs::create_symlink("/dev/full", data / "notifications.json.tmp");
    const GameRun run = RunBounded("--headless --seconds 3 --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(
        run.output.find("domvale: error: notifications: cannot write the notification "
                        "schedule " +
                        (data / "notifications.json").string() + ": No space left on device\n"),
        std::string::npos)
        << run.output;
    for (const std::string& name : FileNames(data)) {
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
}

TEST_F(BadInputTest, AWindowRunWithoutADisplaySaysSoAtOnceAndFails) {
    const auto started = std::chrono::steady_clock::now();
    const GameRun run = RunBounded("--seconds 30 --data-dir " + data.string(),
                                   "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output,
              "domvale: there is no display to open the window on (neither DISPLAY nor "
              "WAYLAND_DISPLAY is set): run under a virtual display (xvfb-run) or with "
              "--headless\n");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(fs::exists(Store())) << "nothing was played";
}

}  // namespace
