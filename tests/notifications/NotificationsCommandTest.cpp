// `domvale notifications` on the data directory of real runs, with remote reminder values
// from the dev server on 127.0.0.1.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

// Goes to both the server and settings.json, so that the game and the server use the same token.
constexpr const char* kToken = "notifications-token";

// A braced list of pairs that start with a string becomes a JSON object in nlohmann::json. The
// empty list of conditions needs json::array(), because plain braces would give null.
json Parameter(int id, const std::string& key, json value) {
    return {{"id", id},
            {"key", key},
            {"value", std::move(value)},
            {"description", ""},
            {"conditions", json::array()}};
}

// Three days from tomorrow at 23:10 (47 hours after today's midnight, always ahead), with
// one remote title and body.
json Document() {
    // An hour of 47 keeps the count at three whatever time the test runs. With 23, a run after
    // 23:10 would find today's reminder already past and list two.
    return {
        {"remote_config",
         {{"parameters",
           json::array({Parameter(1, "notification_count_repeat", 3),
                        Parameter(2, "notification_hour_send", 47),
                        Parameter(3, "notification_minute_send", 10),
                        Parameter(4, "notification_title_text", "Your street :house-with-garden:"),
                        Parameter(5, "notification_body_text", "A wall is waiting :brick:")})},
          {"conditions", json::array()}}},
        {"experiments", json::array()}};
}

// A final newline adds no empty entry and an empty text gives no lines, so the size is the number
// of reminders listed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NotificationsCommandTest : public ::testing::Test {
protected:
    NotificationsCommandTest()
        : server({kToken, dir.Path() / "received.sqlite", 0, WriteDocument(dir)}) {
        // The address depends on server.Port(), so the settings can be written only once the
        // server has been built.
        const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
        std::ofstream(dir.Path() / "settings.json") << json{
            {"korvex",
             {{"token", kToken},
              {"collector_url", url},
              {"experiments_url", url},
              {"geo_url", url + "/geo"}}}}.dump();
    }
    // Static and given the directory as an argument, because it runs in the constructor's
    // initializer list while the server does not exist yet. The temporary stream closes at the end
    // of its statement, so the document is complete on disk before the server receives its path.
    static std::filesystem::path WriteDocument(const testing_support::TempDir& where) {
        std::ofstream(where.Path() / "document.json") << Document().dump();
        return where.Path() / "document.json";
    }
    std::string Data() const { return (dir.Path() / "data").string(); }

    // Must stay declared before the server: members are built in this order and destroyed in
    // reverse, so the directory is there for the server's whole life.
    testing_support::TempDir dir;
    KorvexDevServer::DevServer server;
};

TEST_F(NotificationsCommandTest, ListsTheRemoteRemindersAndARelaunchReplacesThem) {
    // The launch runs for 4 seconds of real time, as the remote values have to arrive over HTTP
    // before the reminders can be planned from them.
    const std::string launch = "--headless --realtime --seconds 4 --data-dir " + Data() +
                               " --config " + (dir.Path() / "settings.json").string();
    ASSERT_EQ(RunGame(launch).exitCode, 0);
    const auto listed = RunGame("notifications --data-dir " + Data());
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    const auto lines = Lines(listed.output);
    ASSERT_EQ(lines.size(), 3u) << listed.output;
    for (const std::string& line : lines) {
        // The search text starts at the space before the time and leaves the date open, since that
        // depends on the day of the run. Tabs part the time, title and body, and the emoji codes
        // must already be replaced.
        EXPECT_NE(line.find(" 23:10:00\tYour street \U0001F3E1\tA wall is waiting \U0001F9F1"),
                  std::string::npos)
            << line;
    }
    // The lines share their time and text, so their order comes from the date in front.
    EXPECT_LT(lines[0], lines[1]);

    // Listing changes nothing; a relaunch plans the same three again rather than six.
    const std::string before = FileText(dir.Path() / "data" / "notifications.json");
    EXPECT_EQ(RunGame("notifications --data-dir " + Data()).output, listed.output);
    EXPECT_EQ(FileText(dir.Path() / "data" / "notifications.json"), before);
    ASSERT_EQ(RunGame(launch).exitCode, 0);
    EXPECT_EQ(Lines(RunGame("notifications --data-dir " + Data()).output).size(), 3u);
}

TEST(NotificationsCommandErrorsTest, AnEmptyDirectoryListsNothingAndADamagedScheduleFails) {
    testing_support::TempDir dir;
    const auto empty = RunGame("notifications --data-dir " + dir.Path().string());
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.output, "");
    // The JSON breaks off before its closing brace, which must give exit code 1 and a single line
    // of output, unlike a missing schedule, which counts as empty and succeeds.
    std::ofstream(dir.Path() / "notifications.json") << "{\"scheduled\": 5";
    const auto damaged = RunGame("notifications --data-dir " + dir.Path().string());
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(Lines(damaged.output).size(), 1u) << damaged.output;
    EXPECT_NE(damaged.output.find("damaged"), std::string::npos);
    // The damaged schedule is still in place, so exit code 2 shows that an unknown option is told
    // apart from a failure to read the file.
    EXPECT_EQ(RunGame("notifications --data-dir " + dir.Path().string() + " --verbose").exitCode,
              2);
}

}  // namespace
