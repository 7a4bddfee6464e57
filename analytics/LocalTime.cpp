/*
 * Formats times and finds midnight in the device's time zone, using the reentrant localtime_r so
 * that no static buffer is shared.
 */
#include "analytics/LocalTime.h"

#include <array>

namespace LocalTime {

std::string Text(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text.data(), length);
}

std::string NowText() {
    return Text(std::time(nullptr));
}

std::time_t Midnight(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out daylight saving for midnight itself. If the clocks went forward at
    // 02:00, the flag taken from 15:00 would put the result an hour off.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace LocalTime
