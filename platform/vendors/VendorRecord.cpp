#include "platform/vendors/VendorRecord.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"
#include "platform/vendors/ReplaceFile.h"

namespace platform::vendors {
namespace {

// The record keeps the newest calls, as a dashboard shows the recent ones: past this size
// at the start of a run, its oldest lines go and the newest kKeptBytes stay. Without a bound
// every launch would add its few kilobytes for ever.
constexpr uintmax_t kMaxBytes = 256 * 1024;
constexpr uintmax_t kKeptBytes = 128 * 1024;

void KeepNewestLines(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size <= kMaxBytes) return;
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - kKeptBytes));
    std::string tail(kKeptBytes, '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<size_t>(in.gcount()));
    // The cut falls inside a line: the record starts at the next whole one.
    const size_t firstWhole = tail.find('\n');
    tail.erase(0, firstWhole == std::string::npos ? tail.size() : firstWhole + 1);
    try {
        ReplaceFile(file, tail, "vendors' record");
    } catch (const std::runtime_error& failure) {
        Log::Warning(failure.what());
    }
}

struct Sinks {
    std::optional<std::filesystem::path> file;
    std::ofstream out;
    VendorRecord::Observer observer;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

void VendorRecord::Write(std::string_view vendor, std::string_view call, Line args) {
    Sinks& sinks = TheSinks();
    // With neither sink in place no JSON is built.
    if (!sinks.out.is_open() && !sinks.observer) return;
    Line line;
    line["vendor"] = vendor;
    line["call"] = call;
    line["args"] = std::move(args);
    if (sinks.out.is_open()) {
        sinks.out << line.dump() << '\n' << std::flush;
        if (!sinks.out) {
            // A record that cannot be kept is only a record: the game goes on without it.
            Log::Warning("cannot write the vendors' record " + sinks.file->string());
            // Once closed, the file is skipped by later writes, so the warning is not repeated for
            // each call. SetFile can open one again.
            sinks.out.close();
        }
    }
    if (sinks.observer) sinks.observer(line);
}

void VendorRecord::SetFile(std::optional<std::filesystem::path> file) {
    Sinks& sinks = TheSinks();
    sinks.out.close();
    sinks.file = std::move(file);
    if (!sinks.file) return;
    // Opening a pipe to append would wait for a reader.
    RequireRegularOrAbsent(*sinks.file, "the vendors' record");
    KeepNewestLines(*sinks.file);
    sinks.out.open(*sinks.file, std::ios::app);
    if (!sinks.out) Log::Warning("cannot write the vendors' record " + sinks.file->string());
}

void VendorRecord::SetObserver(Observer observer) {
    TheSinks().observer = std::move(observer);
}

}  // namespace platform::vendors
