/*
 * Sends each vendor call as one JSON line to a file, an observer or both, through one set of sinks
 * shared by the process.
 */
#include "platform/vendors/VendorRecord.h"

#include <fstream>
#include <utility>

#include "platform/log/Log.h"

namespace platform::vendors {
namespace {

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
    // Appends, so lines of earlier runs stay. A successful open also clears the fail bit that
    // closing an unopened stream sets.
    sinks.out.open(*sinks.file, std::ios::app);
    if (!sinks.out) Log::Warning("cannot write the vendors' record " + sinks.file->string());
}

void VendorRecord::SetObserver(Observer observer) {
    TheSinks().observer = std::move(observer);
}

}  // namespace platform::vendors
