#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace testing_support {

// Whether `program` is an executable in one of PATH's directories.
inline bool OnPath(const std::string& program) {
    std::stringstream dirs(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// `command` run on a virtual display of its own, a screen large enough for the tallest
// window the tests open (1080 x 2400). Mesa's drivers keep allocations until exit, which
// are not the game's: leak detection is off for what runs there.
inline std::string UnderVirtualDisplay(const std::string& command) {
    return "SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a -s "
           "'-screen 0 1280x2560x24' " +
           command;
}

}  // namespace testing_support
