#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::store_test {

// A program run in its own process with its output on a pipe, for tests that watch it
// work and kill it. Its input is a pipe too, held open until the process ends, so a
// program that waits for input waits until it is killed.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    // Kills the process if it still runs, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next whole line of output without its newline; nothing when the deadline passes
    // first or the output has ended.
    std::optional<std::string> ReadLine(std::chrono::steady_clock::time_point deadline);

    // Sends SIGKILL and waits until the process is gone. Lines it wrote before it died can
    // still be read.
    void Kill();

private:
    pid_t _pid = -1;
    int _output = -1;
    int _input = -1;
    std::string _buffered;
    bool _outputEnded = false;
};

}  // namespace platform::store_test
