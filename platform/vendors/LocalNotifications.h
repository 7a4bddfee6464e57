#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/render/Color.h"

namespace platform::vendors {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    engine::Color color{1.0f};
    std::time_t fireTime = 0;
    std::string channelId;
};

// Stand-in for the platform's local notification service. What is scheduled is kept in a
// file of the data directory, so that it outlives the run as the platform's schedule does;
// every change rewrites that file whole (through a temporary one, so a stop mid-write leaves
// the old schedule) and goes to the VendorRecord.
class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // The schedule of the data directory; reading a missing file gives an empty one.
    explicit LocalNotifications(std::filesystem::path dataDir);

    void CancelAllNotifications();
    void RegisterNotificationChannel(const NotificationChannel& channel);
    // Throws std::invalid_argument for a channel that was not registered, as the platform
    // refuses it, and std::runtime_error when the schedule cannot be written.
    void SendNotification(const LocalNotification& notification, const std::string& channelId);

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // In the order they were sent.
    const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

    // Reads the schedule of a data directory without changing anything. Throws
    // std::runtime_error when the file is there but damaged.
    static std::vector<LocalNotification> ReadScheduled(const std::filesystem::path& dataDir);

private:
    void Save() const;

    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _scheduled;
};

}  // namespace platform::vendors
