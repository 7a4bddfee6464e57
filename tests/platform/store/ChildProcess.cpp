/*
 * Starts a program with pipes on its standard input and output, hands out its output line by line,
 * and kills and reaps it. ReadLine fills a buffer from the pipe and cuts lines from it. Kill
 * leaves pipe and buffer alone, so output can be drained afterwards.
 */
#include "tests/platform/store/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace platform::store_test {
namespace {

[[noreturn]] void ThrowErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments) {
    std::array<int, 2> output{};
    std::array<int, 2> input{};
    // Close-on-exec keeps these ends out of the child; it gets its own copies as 0 and 1.
    if (pipe2(output.data(), O_CLOEXEC) != 0 || pipe2(input.data(), O_CLOEXEC) != 0) {
        ThrowErrno("pipe2");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    std::vector<std::string> argv_strings = {program.string()};
    argv_strings.insert(argv_strings.end(), arguments.begin(), arguments.end());
    // These pointers refer into argv_strings, which must be complete first: growing it later could
    // move the strings.
    std::vector<char*> argv;
    for (std::string& argument : argv_strings) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const int spawned =
        posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or read would never report the end of the
    // output after the child dies.
    close(output[1]);
    close(input[0]);
    _output = output[0];
    _input = input[1];
    if (spawned != 0) {
        // posix_spawn returns its error code instead of setting errno.
        errno = spawned;
        ThrowErrno("posix_spawn");
    }
}

ChildProcess::~ChildProcess() {
    Kill();
    close(_output);
    close(_input);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::steady_clock::time_point deadline) {
    while (true) {
        // Buffered lines come first, even when the deadline has passed. An unfinished last line is
        // never returned.
        if (const size_t end = _buffered.find('\n'); end != std::string::npos) {
            std::string line = _buffered.substr(0, end);
            _buffered.erase(0, end + 1);
            return line;
        }
        if (_outputEnded) {
            return std::nullopt;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd ready{_output, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            // A timeout or an interrupted poll goes back to the deadline check above.
            continue;
        }
        std::array<char, 4096> chunk{};
        const ssize_t got = read(_output, chunk.data(), chunk.size());
        if (got > 0) {
            _buffered.append(chunk.data(), static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            _outputEnded = true;
        }
    }
}

void ChildProcess::Kill() {
    // Makes a second call harmless, and keeps -1 from kill(), where it would address every process
    // it may signal.
    if (_pid <= 0) {
        return;
    }
    kill(_pid, SIGKILL);
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
}

}  // namespace platform::store_test
