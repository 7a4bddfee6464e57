#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// Prints the reminders scheduled on a data directory, one a line in the order they fire:
// when (local time), title and body, separated by tabs. Reads only: it changes nothing and
// works beside a running game. A damaged schedule is reported in one line, exit code 1.
int ListNotifications(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace app
