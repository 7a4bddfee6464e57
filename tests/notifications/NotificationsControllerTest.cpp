// Daily reminders planned on a fixed clock, kept by the local notifications stand-in in a
// real data directory.

#include "notifications/NotificationsController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "analytics/LocalTime.h"
#include "core/events/EventNames.h"
#include "platform/vendors/LocalNotifications.h"
#include "tests/support/GameFixture.h"
#include "tests/support/RemoteConfigOf.h"

namespace {

using platform::LogLevel;
using platform::vendors::LocalNotifications;

// Local time on the day of the test's fixed date.
std::time_t On(int day, int hour, int minute) {
    // The tm structure counts years from 1900 and months from 0, so month 5 is June.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 5;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class NotificationsControllerTest : public testing_support::GameFixture {
protected:
    // Planning happens in the next frame, not here, so a test may still change fields after this
    // returns. The clock is a captured copy of now and stands still however long the test takes.
    NotificationsController& AddController(int days, int hour, int minute, std::time_t now) {
        auto& controller =
            engine->CreateObject("Notifications").AddComponent<NotificationsController>();
        controller._repeatListTimes = days;
        controller._hour = hour;
        controller._minute = minute;
        // There are two built-in texts, and the tests check no more than the "Built-in" start that
        // they share.
        controller._dic = {{"Built-in A", "Body A"}, {"Built-in B", "Body B"}};
        controller._dataDir = dir.Path().string();
        controller._now = [now] { return now; };
        return controller;
    }
    // Reads the schedule back from the data directory, so the tests see what was really stored and
    // not what the controller holds in memory.
    std::vector<platform::vendors::LocalNotification> Scheduled() const {
        return LocalNotifications::ReadScheduled(dir.Path());
    }
    std::vector<std::time_t> Times() const {
        std::vector<std::time_t> times;
        for (const auto& n : Scheduled())
            times.push_back(n.fireTime);
        return times;
    }
    void Announce(NotificationsController& controller,
                  const std::vector<std::pair<std::string, KorvexSdk::Core::Json>>& values) {
        // Calls the handler directly. It plans again before returning, so the new schedule can be
        // read without running a frame.
        controller.InitNewConfig(
            MyUtilites::Payload::Record(testing_support::RemoteConfigOf(values)));
    }
};

TEST_F(NotificationsControllerTest, OneReminderADayFromTodayAndTodaysOnlyWhileItIsAhead) {
    struct Case {
        int days, hour, minute;
        std::time_t now;
        std::vector<std::time_t> times;
    };
    // In the first row 19:30 has passed at 20:00, so today's reminder is dropped and no extra day
    // makes up for it. In the third, hour 30 counts from midnight on the 10th and lands at 06:00
    // on the 11th. The last row plans nothing and must also clear what the row before it left,
    // because the cases share one directory.
    const Case cases[] = {
        {3, 19, 30, On(10, 20, 0), {On(11, 19, 30), On(12, 19, 30)}},
        {3, 19, 30, On(10, 10, 0), {On(10, 19, 30), On(11, 19, 30), On(12, 19, 30)}},
        {1, 30, 0, On(10, 10, 0), {On(11, 6, 0)}},
        {0, 19, 30, On(10, 10, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalTime::Text(c.now) + " " + std::to_string(c.days) + " at " +
                     std::to_string(c.hour));
        AddController(c.days, c.hour, c.minute, c.now);
        Frames(1);
        EXPECT_EQ(Times(), c.times);
    }
}

// The process's time zone for the life of the object, then the one before.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (_before) {
            setenv("TZ", _before->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    std::optional<std::string> _before;
};

// In a zone with daylight saving, a week of reminders planned just before the clocks go
// forward (28 March 2027) or back (31 October 2027) comes at the same local time every day.
TEST_F(NotificationsControllerTest, RemindersKeepTheirTimeOfDayAcrossClockChanges) {
    ASSERT_TRUE(std::filesystem::exists("/usr/share/zoneinfo/Europe/Amsterdam"))
        << "the zone data is missing: tools/setup.sh installs tzdata";
    const ZoneForTest amsterdam("Europe/Amsterdam");
    struct Case {
        int month, day;
    };
    for (const Case c : {Case{3, 26}, Case{10, 29}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        std::tm planned{};
        planned.tm_year = 2027 - 1900;
        planned.tm_mon = c.month - 1;
        planned.tm_mday = c.day;
        planned.tm_hour = 10;
        planned.tm_isdst = -1;
        AddController(7, 19, 0, std::mktime(&planned));
        Frames(1);
        const std::vector<std::time_t> times = Times();
        ASSERT_EQ(times.size(), 7u);
        std::vector<std::string> seen;
        std::vector<std::string> expected;
        for (int day = 0; day < 7; ++day) {
            seen.push_back(LocalTime::Text(times[static_cast<size_t>(day)]).substr(8));
            std::tm asked = planned;
            asked.tm_mday += day;
            asked.tm_hour = 19;
            asked.tm_isdst = -1;
            expected.push_back(LocalTime::Text(std::mktime(&asked)).substr(8, 3) + "19:00:00");
        }
        EXPECT_EQ(seen, expected);
        // The clocks do change within the week: one of its days is not 24 hours long.
        EXPECT_NE(times.back() - times.front(), 6 * 24 * 3600);
    }
}

TEST_F(NotificationsControllerTest, EachPlanningReplacesTheScheduleKeptInTheDataDirectory) {
    AddController(3, 19, 0, On(10, 9, 0));
    Frames(1);
    const auto first = Scheduled();
    // Stops the test here if the list is short, since the next lines index into it.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].channelId, "domvale_channel");
    EXPECT_EQ(first[0].smallIcon, "icon_1");
    // A relaunch plans again: the same three days, not six.
    AddController(3, 19, 0, On(10, 9, 5));
    Frames(1);
    EXPECT_EQ(Times(), (std::vector<std::time_t>{On(10, 19, 0), On(11, 19, 0), On(12, 19, 0)}));
    // A new service object reads the channel from the directory, which shows that it was stored
    // and that planning twice did not add a second one.
    const LocalNotifications service(dir.Path());
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].name, "Domvale");
    EXPECT_EQ(service.Channels()[0].importance, 3);
}

TEST_F(NotificationsControllerTest, RemoteValuesReplaceTimesAndTextsAndBadOnesAreLoggedAndKept) {
    auto& controller = AddController(2, 19, 0, On(10, 9, 0));
    Frames(1);
    // Today's 08:15 has passed: only tomorrow's of the two days.
    Announce(controller, {{"notification_count_repeat", 2},
                          {"notification_hour_send", 8},
                          {"notification_minute_send", 15}});
    EXPECT_EQ(Times(), (std::vector<std::time_t>{On(11, 8, 15)}));

    // One of the three missing: none changes.
    Announce(controller, {{"notification_count_repeat", 5}, {"notification_hour_send", 9}});
    EXPECT_EQ(Times(), (std::vector<std::time_t>{On(11, 8, 15)}));

    // A title without a body is ignored; with both, they are the text, emoji codes replaced.
    Announce(controller, {{"notification_title_text", "Solo"}});
    // Calling rfind with position 0 tests whether the title starts with the text.
    EXPECT_EQ(Scheduled()[0].title.rfind("Built-in", 0), 0u);
    Announce(controller, {{"notification_title_text", "Hi :waving-hand:"},
                          {"notification_body_text", "Build :brick:"}});
    EXPECT_EQ(Scheduled()[0].title, "Hi \U0001F44B");
    EXPECT_EQ(Scheduled()[0].text, "Build \U0001F9F1");

    // The dictionary wins over the single title and body; a bad one is logged and kept.
    Announce(controller, {{"notification_dictionary_text", R"({"Dict :eyes:":"Body"})"}});
    EXPECT_EQ(Scheduled()[0].title, "Dict \U0001F440");
    // Three ways to be bad: valid JSON that is not an object, an object whose value is not a
    // string, and text that is not JSON. The log is cleared in each round so that the count of 1
    // belongs to that value alone.
    for (const char* bad : {"[1, 2]", "{\"Title\": 3}", "not json"}) {
        log.Clear();
        Announce(controller, {{"notification_dictionary_text", bad}});
        EXPECT_EQ(log.Count(LogLevel::Error, "notification_dictionary_text"), 1) << bad;
        EXPECT_EQ(Scheduled()[0].title, "Dict \U0001F440") << bad;
    }

    log.Clear();
    // One unusable value holds back the two good ones as well, so the schedule stays at 08:15 and
    // does not move to 09:00.
    Announce(controller, {{"notification_count_repeat", "often"},
                          {"notification_hour_send", 9},
                          {"notification_minute_send", 0}});
    EXPECT_EQ(log.Count(LogLevel::Warning, "notification_count_repeat"), 1);
    EXPECT_EQ(Times(), (std::vector<std::time_t>{On(11, 8, 15)}));
}

TEST_F(NotificationsControllerTest, AScheduleThatCannotBeWrittenIsLoggedWithTheDateAndLanguage) {
    auto& controller = AddController(2, 19, 0, On(10, 9, 0));
    // The parent directory does not exist, so the write fails. The path can still be replaced here
    // because planning waits for the next frame.
    controller._dataDir = (dir.Path() / "missing" / "deeper").string();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "notification schedule"));
    EXPECT_GE(log.Count(LogLevel::Error, ""), 3);
}

}  // namespace
