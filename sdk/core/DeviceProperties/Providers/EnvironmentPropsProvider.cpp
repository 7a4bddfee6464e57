#include "sdk/core/DeviceProperties/Providers/EnvironmentPropsProvider.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Application.h"
#include "platform/device/InstalledDeviceFacts.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {

void EnvironmentPropsProvider::CollectProps() {
    const platform::DeviceFacts& device = platform::InstalledDeviceFacts();
    _appVersion = std::string(platform::Application::Version());
    _deviceType = std::string(DeviceTypeFor(device.Screen()));
    _deviceVendor = device.Manufacturer();
    _os = std::string(OsName);
    _osVersion = device.OsRelease();
}

std::string_view EnvironmentPropsProvider::DeviceTypeFor(const platform::ScreenMetrics& screen) {
    constexpr int32_t kTabletLongerSidePixels = 800;
    constexpr double kTabletDiagonalInches = 6.5;
    const int32_t longerSide = std::max(screen.widthPixels, screen.heightPixels);
    // The density is checked before it is used as a divisor below.
    if (longerSide < kTabletLongerSidePixels || screen.dpi <= 0.0f) {
        return DeviceTypePhone;
    }
    const double dpi = static_cast<double>(screen.dpi);
    // Pixels over dpi give inches: 1920 x 1200 at 240 is 8 x 5, a diagonal of about 9.4, so a
    // tablet.
    const double diagonal = std::hypot(screen.widthPixels / dpi, screen.heightPixels / dpi);
    return diagonal >= kTabletDiagonalInches ? DeviceTypeTablet : DeviceTypePhone;
}

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
