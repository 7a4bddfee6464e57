#pragma once

#include <filesystem>

#include "platform/device/DeviceFacts.h"

namespace platform {

// The desktop machine standing in for the phone:
// - manufacturer: the board vendor the firmware reports (/sys/class/dmi/id/sys_vendor),
//   "unknown" where there is none (virtual machines, containers);
// - OS release: the kernel release (uname);
// - device identifier: derived from the machine id (/etc/machine-id) through SHA-256 with
//   the game's own salt, so it is stable for the machine but does not give the machine id
//   itself away; none without a machine id;
// - screen: what the application sets from its window or settings (a phone-sized default);
// - locale: from LC_ALL, LC_MESSAGES or LANG ("de_AT.UTF-8" is language "de", country
//   "AT"); none for the "C" and "POSIX" locales;
// - advertising id: a desktop has none.
class DesktopDeviceFacts final : public DeviceFacts {
public:
    DesktopDeviceFacts();

    void SetScreen(ScreenMetrics screen) { _screen = screen; }

    std::string Manufacturer() const override;
    std::string OsRelease() const override;
    std::optional<std::string> DeviceUniqueIdentifier() const override;
    ScreenMetrics Screen() const override { return _screen; }
    LocaleFacts Locale() const override;
    std::optional<std::string> AdvertisingId() const override { return std::nullopt; }

    // The locale parts of a POSIX locale name such as "pt_BR.UTF-8@euro".
    static LocaleFacts ParseLocaleName(const std::string& name);
    // The identifier made from a machine id.
    static std::string IdentifierFromMachineId(const std::string& machineId);

private:
    ScreenMetrics _screen{1080, 2400, 420.0f};
};

}  // namespace platform
