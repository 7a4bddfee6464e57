#include "debug/CrashButton.h"

#include <cstdlib>

#include "platform/log/Log.h"

void CrashButton::OnClick() {
    platform::Log::Error("Crash asked for from the debug panel: aborting");
    std::abort();
}
