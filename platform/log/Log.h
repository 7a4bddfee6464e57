#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string message;
};

// The process-wide diagnostic log, as the engine offers it on a phone. Lines go to stderr
// (errors and warnings always, information when verbose) and to every live LogCapture.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Information lines are echoed to stderr only when verbose (errors and warnings always).
    static void SetVerbose(bool verbose);
    // Silences the stderr echo entirely (captures still record).
    static void SetEchoToStderr(bool echo);
};

// Records every line logged while it is alive; tests read what the code under test logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return _records; }
    // How many lines of this level contain the text.
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    void Clear() { _records.clear(); }

private:
    friend class Log;
    std::vector<LogRecord> _records;
};

}  // namespace platform
