#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DeviceFacts.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {

// Application version, device type, vendor, OS and OS release.
class EnvironmentPropsProvider {
public:
    static constexpr std::string_view DeviceTypePhone = "phone";
    static constexpr std::string_view DeviceTypeTablet = "tablet";
    // The game ships for Android; the services know the device by that platform name.
    static constexpr std::string_view OsName = "android";

    // Throws when the platform cannot tell the vendor or the OS release.
    void CollectProps();

    // "tablet" when the longer side has at least 800 pixels and the diagonal is at least
    // 6.5 inches; "phone" otherwise (also when the density is unknown).
    static std::string_view DeviceTypeFor(const platform::ScreenMetrics& screen);

    const std::optional<std::string>& AppVersion() const { return _appVersion; }
    const std::optional<std::string>& DeviceType() const { return _deviceType; }
    const std::optional<std::string>& DeviceVendor() const { return _deviceVendor; }
    const std::optional<std::string>& OS() const { return _os; }
    const std::optional<std::string>& OSVersion() const { return _osVersion; }

private:
    std::optional<std::string> _appVersion;
    std::optional<std::string> _deviceType;
    std::optional<std::string> _deviceVendor;
    std::optional<std::string> _os;
    std::optional<std::string> _osVersion;
};

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
