#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error, as they came
};

// Runs a shell command to its end, with what it printed.
inline GameRun RunCommand(const std::string& shellCommand) {
    const std::string command = shellCommand + " 2>&1";
    GameRun result;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace testing_support
