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

std::time_t WallClockTime(std::time_t time, int days, int hour, int minute) {
    std::tm local{};
    localtime_r(&time, &local);
    // mktime carries the overflowing fields into the calendar and, with tm_isdst unknown,
    // finds the offset in force on the day reached.
    local.tm_mday += days;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace LocalTime
