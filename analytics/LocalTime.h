#pragma once

#include <ctime>
#include <string>

// The device's local calendar, for what the game tells players and its logs in their own
// time: reminders at a time of day, the time stamps of debug lines.
namespace LocalTime {

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string Text(std::time_t time);
std::string NowText();
// 00:00 local time of the day `time` falls on.
std::time_t Midnight(std::time_t time);

}  // namespace LocalTime
