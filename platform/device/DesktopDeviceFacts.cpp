/*
 * Answers device questions from system files, the kernel and environment variables, reading them
 * again on each call and caching nothing. An unreadable or empty file becomes an empty string,
 * which the callers turn into a fallback or no value, while a failing uname or digest throws. The
 * two static functions do the parsing and hashing on plain strings, so they give the same result
 * on any machine.
 */
#include "platform/device/DesktopDeviceFacts.h"

#include <openssl/evp.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace platform {
namespace {

// A file that cannot be opened leaves the line empty, so a missing file and a blank first line
// look the same to callers.
std::string FirstLineOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

DesktopDeviceFacts::DesktopDeviceFacts() = default;

std::string DesktopDeviceFacts::Manufacturer() const {
    const std::string vendor = FirstLineOf("/sys/class/dmi/id/sys_vendor");
    return vendor.empty() ? "unknown" : vendor;
}

std::string DesktopDeviceFacts::OsRelease() const {
    utsname name{};
    if (uname(&name) != 0) {
        throw std::runtime_error("uname failed");
    }
    return name.release;
}

std::optional<std::string> DesktopDeviceFacts::DeviceUniqueIdentifier() const {
    const std::string machineId = FirstLineOf("/etc/machine-id");
    if (machineId.empty()) {
        return std::nullopt;
    }
    return IdentifierFromMachineId(machineId);
}

LocaleFacts DesktopDeviceFacts::Locale() const {
    // The first variable with a non-empty value decides, even when it names "C": LC_ALL=C with
    // LANG=de_AT.UTF-8 gives no locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string value = EnvironmentValue(variable); !value.empty()) {
            return ParseLocaleName(value);
        }
    }
    return {};
}

LocaleFacts DesktopDeviceFacts::ParseLocaleName(const std::string& name) {
    // language[_territory][.codeset][@modifier]
    const std::string base = name.substr(0, name.find_first_of(".@"));
    // The codeset is already cut off here, so "C.UTF-8" counts as "C" too.
    if (base.empty() || base == "C" || base == "POSIX") {
        return {};
    }
    LocaleFacts facts;
    const size_t separator = base.find('_');
    facts.language = base.substr(0, separator);
    // Without an underscore the language takes the whole base and country stays unset; "de_" gives
    // language "de" and no country.
    if (separator != std::string::npos && separator + 1 < base.size()) {
        facts.country = base.substr(separator + 1);
    }
    return facts;
}

// The prefix is part of the hashed text, so changing it changes the identifier of every machine
// that has one.
std::string DesktopDeviceFacts::IdentifierFromMachineId(const std::string& machineId) {
    const std::string salted = "domvale-device-id:" + machineId;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(salted.data(), salted.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string identifier;
    // 128 bits are plenty for an identifier.
    for (unsigned int i = 0; i < 16 && i < length; ++i) {
        // High half first: a byte of 0x3A becomes "3a", and 16 bytes give 32 characters.
        identifier += kHex[digest[i] >> 4];
        identifier += kHex[digest[i] & 0x0F];
    }
    return identifier;
}

}  // namespace platform
