#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct ScreenMetrics {
    int32_t widthPixels = 0;
    int32_t heightPixels = 0;
    float dpi = 0.0f;
};

// The language and country of the configured locale; none where the platform has none.
struct LocaleFacts {
    std::optional<std::string> language;
    std::optional<std::string> country;
};

// Facts about the device, as a phone's platform gives them. Any of them may throw when the
// platform cannot answer.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;
    virtual std::string Manufacturer() const = 0;
    virtual std::string OsRelease() const = 0;
    // Stable for the device; none where the platform has no such identifier.
    virtual std::optional<std::string> DeviceUniqueIdentifier() const = 0;
    virtual ScreenMetrics Screen() const = 0;
    virtual LocaleFacts Locale() const = 0;
    // The platform's advertising-id service; none where there is no advertising id.
    virtual std::optional<std::string> AdvertisingId() const = 0;
};

}  // namespace platform
