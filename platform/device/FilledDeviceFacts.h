#pragma once

#include "platform/device/DeviceFacts.h"

namespace platform {

// Device facts that answer what they were filled with: the stand-in for tests and for
// runs that pretend to be another device.
class FilledDeviceFacts : public DeviceFacts {
public:
    std::string manufacturer = "Domvale Devices";
    std::string osRelease = "14";
    std::optional<std::string> deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    ScreenMetrics screen{1080, 2400, 420.0f};
    LocaleFacts locale{"en", "US"};
    std::optional<std::string> advertisingId;

    std::string Manufacturer() const override { return manufacturer; }
    std::string OsRelease() const override { return osRelease; }
    std::optional<std::string> DeviceUniqueIdentifier() const override {
        return deviceUniqueIdentifier;
    }
    ScreenMetrics Screen() const override { return screen; }
    LocaleFacts Locale() const override { return locale; }
    std::optional<std::string> AdvertisingId() const override { return advertisingId; }
};

}  // namespace platform
