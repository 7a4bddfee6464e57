#include "platform/store/MoveAside.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::store_detail {
namespace {

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text.data(), length);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool AnyExists(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        return true;
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(WithSuffix(file, suffix), ignored)) {
            return true;
        }
    }
    return false;
}

// A name beside the file that nothing uses yet: rename() would replace an earlier one.
std::filesystem::path FreeAsideName(const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point now) {
    // Appended piece by piece: GCC 12 at -O3 takes `"-" + std::string` for an overlapping
    // copy (a false -Wrestrict).
    std::filesystem::path stamped = WithSuffix(file, ".damaged-");
    stamped += UtcStamp(now);
    std::filesystem::path candidate = stamped;
    for (int attempt = 2; AnyExists(candidate); ++attempt) {
        candidate = WithSuffix(stamped, "-");
        candidate += std::to_string(attempt);
    }
    return candidate;
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw std::runtime_error("cannot move the damaged settings store " + from.string() +
                                 " aside to " + to.string() + ": " + error.message());
    }
}

}  // namespace

std::filesystem::path MoveAsideDamaged(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point now) {
    const std::filesystem::path aside = FreeAsideName(file, now);
    Rename(file, aside);
    // A log left behind would be replayed into the new store at this path.
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        std::error_code ignored;
        if (std::filesystem::exists(companion, ignored)) {
            Rename(companion, WithSuffix(aside, suffix));
        }
    }
    return aside;
}

}  // namespace platform::store_detail
