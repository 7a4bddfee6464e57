#pragma once

#include <cstdint>

#include "sdk/core/Async/Task.h"
#include "sdk/core/Json.h"
#include "sdk/ostrel/OstrelConfig.h"

namespace KorvexSdk::Ostrel {

// The SDK's remote-configuration and experiments client. Once per run, after
// Korvex::Initialize: Initialize, FetchConfig(3600), Activate.
class Ostrel {
public:
    // Prepares the storage and the client of the experiments service. Without an
    // initialised SDK it logs "Ostrel require KorvexSdk initialization" and does nothing.
    static void Initialize();

    // The stored document when it is at most cacheDuration seconds old; otherwise the
    // service's, which is then stored with the time it came. When the service fails, or its
    // document could not be activated (it is then not stored, and the next launch asks
    // again), the error is logged and the stored document is used however old it is; with none
    // stored the task fails with "Config cache is empty". Without the service's URL nothing is
    // asked and the stored document serves, however old. An age below 0 means nothing
    // (checked in debug and sanitizer builds).
    static Core::Task<Core::Json> FetchConfig(int64_t cacheDuration);

    // The experiments service is not set: the SDK runs offline for it.
    static bool IsOffline();
    static bool HasStoredConfig();

    // Resolves the stored document for this user (conditions, then experiments) and
    // reports the experiments newly entered; they are remembered once the service has
    // accepted the report. A failed report is logged and the values still apply. An
    // unusable document fails the task with a DocumentError and nothing is reported.
    static Core::Task<OstrelConfig> Activate();
};

}  // namespace KorvexSdk::Ostrel
