// The local notification service's stand-in keeps its schedule in a real file.

#include "platform/vendors/LocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/vendors/VendorRecord.h"
#include "tests/support/TempDir.h"

namespace {

using platform::vendors::LocalNotification;
using platform::vendors::LocalNotifications;
using platform::vendors::VendorRecord;

const platform::vendors::NotificationChannel kChannel{"c", "Channel", "For tests", 3};

// The tests pass times such as 1000, seconds after the epoch and so long past. Their expectations
// hold only while the service keeps overdue notifications instead of dropping them.
LocalNotification Reminder(const std::string& title, std::time_t when) {
    return {title, "body", "icon_1", {1.0f, 0.5f, 0.25f, 1.0f}, when, ""};
}

TEST(LocalNotificationsTest, TheScheduleOutlivesTheServiceAndCancelledOnesAreGone) {
    testing_support::TempDir dir;
    {
        // The inner scope destroys the service before the file is read, so the result can't come
        // from its memory.
        LocalNotifications service(dir.Path());
        service.RegisterNotificationChannel(kChannel);
        service.SendNotification(Reminder("first", 1000), "c");
        service.SendNotification(Reminder("second", 2000), "c");
    }
    const auto kept = LocalNotifications::ReadScheduled(dir.Path());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].title, "second");
    EXPECT_EQ(kept[1].fireTime, 2000);
    EXPECT_EQ(kept[1].channelId, "c");
    // These colour parts are exact binary fractions, so they can go through the file and still
    // compare equal.
    EXPECT_EQ(kept[1].color, (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    {
        LocalNotifications service(dir.Path());
        EXPECT_EQ(service.Scheduled().size(), 2u);
        service.CancelAllNotifications();
    }
    EXPECT_TRUE(LocalNotifications::ReadScheduled(dir.Path()).empty());
    // Cancelling clears the notifications but must keep the registered channel.
    EXPECT_EQ(LocalNotifications(dir.Path()).Channels().size(), 1u);
}

TEST(LocalNotificationsTest, AnUnknownChannelIsRefused) {
    testing_support::TempDir dir;
    LocalNotifications service(dir.Path());
    EXPECT_THROW(service.SendNotification(Reminder("x", 1), "nowhere"), std::invalid_argument);
    EXPECT_TRUE(LocalNotifications::ReadScheduled(dir.Path()).empty());
}

TEST(LocalNotificationsTest, ADamagedScheduleIsReportedToReadersAndStartedAfreshByTheService) {
    // The three cases fail at different depths: text that doesn't parse, JSON that is no object,
    // and a schedule whose title is a number. Each gets its own directory, so no case sees
    // another's file.
    for (const char* damage : {"{not json", "[]", R"({"scheduled":[{"title":1}]})"}) {
        testing_support::TempDir dir;
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before anything reads it.
        std::ofstream(dir.Path() / LocalNotifications::kFileName) << damage;
        EXPECT_THROW(LocalNotifications::ReadScheduled(dir.Path()), std::runtime_error) << damage;
        // The capture must exist before the service, which logs its warning while being
        // constructed.
        platform::LogCapture log;
        LocalNotifications service(dir.Path());
        EXPECT_TRUE(service.Scheduled().empty());
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "damaged")) << damage;
        service.RegisterNotificationChannel(kChannel);
        // The file has to be readable again once a registration has followed the damage.
        EXPECT_NO_THROW(LocalNotifications::ReadScheduled(dir.Path()));
    }
}

TEST(VendorRecordTest, EachCallIsOneJsonLineInTheFileAndToTheObserver) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "vendors.jsonl";
    std::vector<std::string> observed;
    VendorRecord::SetFile(file);
    VendorRecord::SetObserver(
        [&](const VendorRecord::Line& line) { observed.push_back(line.dump()); });
    {
        LocalNotifications service(dir.Path());
        service.RegisterNotificationChannel(kChannel);
        service.CancelAllNotifications();
    }
    // The record's file and observer are static, so they outlast this test unless reset. The
    // observer refers to a local vector, and the file lies in a temporary directory.
    VendorRecord::SetObserver(nullptr);
    VendorRecord::SetFile(std::nullopt);
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, observed);
    // Two lines, for the registration and the cancellation: constructing the service must record
    // nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              R"({"vendor":"local_notifications","call":"cancel_all","args":{"cancelled":0}})");
}

// A write that does not land says which file and why, and leaves no temporary file.
TEST(LocalNotificationsTest, AScheduleThatCannotBeWrittenSaysWhyAndLeavesNoTemporaryFile) {
    testing_support::TempDir dir;
    const auto temporary = dir.Path() / (std::string(LocalNotifications::kFileName) + ".tmp");
    std::filesystem::create_symlink("/dev/full", temporary);
    LocalNotifications service(dir.Path());
    try {
        service.RegisterNotificationChannel(kChannel);
        FAIL() << "a write to a full disk succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write the notification schedule " +
                      (dir.Path() / LocalNotifications::kFileName).string() +
                      ": No space left on device");
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / LocalNotifications::kFileName));
}

// The record keeps its newest calls: past 256 kB at the start of a run, it keeps the newest
// 128 kB of whole lines.
TEST(VendorRecordTest, ARecordPastItsBoundKeepsItsNewestWholeLines) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "vendors.jsonl";
    const auto lineOf = [](int i) {
        return R"({"vendor":"v","call":"c","args":{"i":)" + std::to_string(i) + "}}";
    };
    struct Case {
        int lines;  // of about 45 bytes each
        bool trimmed;
    };
    for (const Case& c : {Case{2000, false}, Case{8000, true}}) {
        {
            std::ofstream out(file, std::ios::trunc);
            for (int i = 0; i < c.lines; ++i)
                out << lineOf(i) << '\n';
        }
        const auto before = std::filesystem::file_size(file);
        VendorRecord::SetFile(file);
        VendorRecord::Write("v", "c", VendorRecord::Line::object({{"i", c.lines}}));
        VendorRecord::SetFile(std::nullopt);

        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), lineOf(c.lines)) << c.lines;
        EXPECT_EQ(lines[lines.size() - 2], lineOf(c.lines - 1)) << c.lines;
        if (c.trimmed) {
            EXPECT_LE(std::filesystem::file_size(file), 128u * 1024 + 100) << c.lines;
            EXPECT_GT(std::filesystem::file_size(file), 120u * 1024) << c.lines;
            // Whole lines only: the first kept is one that was written, from its start.
            const std::string first = lines.front();
            const int at = std::stoi(first.substr(first.find(":{\"i\":") + 6));
            EXPECT_EQ(first, lineOf(at)) << first;
        } else {
            EXPECT_EQ(lines.size(), static_cast<size_t>(c.lines) + 1) << c.lines;
            EXPECT_GT(std::filesystem::file_size(file), before);
        }
    }
}

}  // namespace
