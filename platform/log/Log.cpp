/*
 * Sends each log line to the live captures first and then, subject to level and the two switches,
 * to stderr. One LogState holds the switches and the list of captures; a LogCapture adds its own
 * address there when built and removes it when destroyed, so Write never reaches a dead one.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

struct LogState {
    bool verbose = false;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    // Built on first use, so code that logs while other globals are still being constructed finds
    // it ready.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    for (LogCapture* capture : state.captures) {
        capture->_records.push_back({level, std::string(message)});
    }
    if (state.echo && (level != LogLevel::Info || state.verbose)) {
        // The views need not end in a null character, so each is printed with an explicit length.
        std::fprintf(stderr, "domvale: %.*s: %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    }
}

void Log::SetVerbose(bool verbose) {
    State().verbose = verbose;
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::erase(State().captures, this);
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    return static_cast<int>(
        std::count_if(_records.begin(), _records.end(), [&](const LogRecord& r) {
            return r.level == level && r.message.find(text) != std::string::npos;
        }));
}

}  // namespace platform
