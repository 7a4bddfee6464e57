#include "app/OutputPaths.h"

#include <array>
#include <string>
#include <system_error>

#include "app/InputError.h"
#include "app/PlayRun.h"
#include "app/StoreLocation.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/vendors/LocalNotifications.h"
#include "platform/vendors/TrackingConsentPrompt.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::array<fs::path, 7> KeptFiles(const fs::path& dataDir) {
    const fs::path store = StoreFileIn(dataDir);
    return {store,
            fs::path(store) += "-wal",
            fs::path(store) += "-shm",
            dataDir / platform::DataDirectoryLock::kFileName,
            dataDir / PlayRun::kVendorRecordFile,
            dataDir / platform::vendors::TrackingConsentPrompt::kFileName,
            dataDir / platform::vendors::LocalNotifications::kFileName};
}

// Where the path leads once every link is followed, a link to a file not made yet among them
// (weakly_canonical keeps a dangling link's own name).
fs::path Resolved(fs::path path) {
    std::error_code error;
    // As many links as the system itself follows before it gives up.
    constexpr int kMostLinks = 40;
    for (int followed = 0; followed < kMostLinks && fs::is_symlink(path, error); ++followed) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? fs::absolute(path, error) : resolved;
}

// The same file, whether through a link, a relative path or a second hard link.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) || Resolved(a) == Resolved(b);
}

void Check(const std::optional<fs::path>& output, const char* option, const fs::path& dataDir) {
    if (!output) return;
    for (const fs::path& kept : KeptFiles(dataDir)) {
        if (SameFile(*output, kept)) {
            throw InputError(std::string(option) + " " + output->string() + " is the game's own " +
                             kept.string() + ": name a file outside what it keeps");
        }
    }
}

}  // namespace

void CheckOutputPaths(const PlayOptions& options) {
    Check(options.traceFile, "--trace", options.dataDir);
    if (!options.screenshot) return;
    for (std::size_t shot = 0; shot < options.screenshotAt.size(); ++shot)
        Check(ScreenshotFile(options, shot), "--screenshot", options.dataDir);
}

}  // namespace app
