#pragma once

#include <string>

#include "sdk/core/Async/Task.h"
#include "sdk/core/DeviceProperties/DeviceProps.h"
#include "sdk/core/KorvexSettings.h"
#include "sdk/core/UserProperties/UserProps.h"

namespace KorvexSdk::Core {

// The SDK's entry point, one per process: initialised once with its settings, it owns the
// device and user properties that the tracker and the remote configuration read.
//
// not initialised → initialising → initialised; there is no way back, and an initialisation
// that failed stays initialising for the rest of the process.
class Korvex {
public:
    // Loads the user properties, then collects the device properties; a geolocation request
    // that takes longer than two seconds goes on after it has completed
    // (DeviceProps().WaitForGeolocation). A second
    // call while the first runs, or after it succeeded, logs a warning and completes at once
    // without changing anything.
    static Task<void> Initialize(KorvexSettings settings);

    // Preconditions, checked in debug and sanitizer builds (KORVEX_ASSERT): a getter is a
    // callable; the token and settings are read once Initialize was called.
    static void SetAttributionIdGetter(DeviceProperties::AttributionIdGetter getter);

    // For a clean exit, before the settings store is flushed and closed: lets requests in
    // flight be answered (waiting at most a few seconds) and acts on their answers, then runs
    // the SDK's pending debounced saves now, so that everything tracked so far is stored and
    // nothing the collector has taken is stored to be sent again.
    static void SavePendingDocuments();
    // The end of a clean exit, while the store is still open: SavePendingDocuments, then
    // ends everything the SDK still runs (the delivery loop, requests without an answer),
    // so that none of it is left to the process's own teardown.
    static void EndRun();

    static bool IsInitialized();
    static const std::string& Token();
    static const KorvexSettings& Settings();
    static DeviceProperties::DeviceProps& DeviceProps();
    static UserProperties::UserProps& UserProps();
};

}  // namespace KorvexSdk::Core
