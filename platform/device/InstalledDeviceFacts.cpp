#include "platform/device/InstalledDeviceFacts.h"

#include "platform/device/DesktopDeviceFacts.h"

namespace platform {
namespace {

const DeviceFacts*& Installed() {
    static const DeviceFacts* installed = nullptr;
    return installed;
}

}  // namespace

const DeviceFacts& InstalledDeviceFacts() {
    if (Installed() == nullptr) {
        static const DesktopDeviceFacts desktop;
        return desktop;
    }
    return *Installed();
}

ScopedDeviceFacts::ScopedDeviceFacts(const DeviceFacts& facts) : _previous(Installed()) {
    Installed() = &facts;
}

ScopedDeviceFacts::~ScopedDeviceFacts() {
    Installed() = _previous;
}

}  // namespace platform
