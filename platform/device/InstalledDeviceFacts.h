#pragma once

#include "platform/device/DeviceFacts.h"

namespace platform {

// The facts the process uses: the desktop machine's unless something else is installed.
const DeviceFacts& InstalledDeviceFacts();

// Installs facts for its lifetime (the application, or a test with its stand-in).
class ScopedDeviceFacts {
public:
    explicit ScopedDeviceFacts(const DeviceFacts& facts);
    ~ScopedDeviceFacts();
    ScopedDeviceFacts(const ScopedDeviceFacts&) = delete;
    ScopedDeviceFacts& operator=(const ScopedDeviceFacts&) = delete;

private:
    const DeviceFacts* _previous;
};

}  // namespace platform
