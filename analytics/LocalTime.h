#pragma once

#include <ctime>
#include <string>

// The device's local calendar, for what the game tells players and its logs in their own
// time: reminders at a time of day, the time stamps of debug lines.
namespace LocalTime {

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string Text(std::time_t time);
std::string NowText();
// The moment the local clock reads hour:minute, `days` days after the day `time` falls on
// (an hour past 23 runs on into the next days): the same wall-clock time whether or not
// daylight saving begins or ends in between.
std::time_t WallClockTime(std::time_t time, int days, int hour, int minute);

}  // namespace LocalTime
