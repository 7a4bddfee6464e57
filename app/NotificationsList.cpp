#include "app/NotificationsList.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "analytics/LocalTime.h"
#include "platform/vendors/LocalNotifications.h"

namespace app {

int ListNotifications(const std::filesystem::path& dataDir, std::ostream& out) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(dataDir, ignored)) {
        // A mistyped directory would otherwise read as an install with nothing scheduled.
        std::cerr << "domvale: there is no data directory " << dataDir.string() << '\n';
        return 1;
    }
    std::vector<platform::vendors::LocalNotification> scheduled;
    try {
        scheduled = platform::vendors::LocalNotifications::ReadScheduled(dataDir);
    } catch (const std::runtime_error& error) {
        std::cerr << "domvale: " << error.what() << '\n';
        return 1;
    }
    std::stable_sort(scheduled.begin(), scheduled.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (const auto& notification : scheduled) {
        out << LocalTime::Text(notification.fireTime) << '\t' << notification.title << '\t'
            << notification.text << '\n';
    }
    return 0;
}

}  // namespace app
