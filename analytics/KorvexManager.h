#pragma once

#include <memory>
#include <optional>

#include "core/singletons/SingletonPersistent.h"
#include "sdk/core/Async/Task.h"
#include "sdk/core/KorvexSettings.h"
#include "sdk/ostrel/OstrelConfig.h"

// The game's bridge to the publisher's SDK: it starts the SDK, then the event tracker, then
// fetches and activates the remote configuration and announces it on the event bus as
// "OSTREL_FETCHED_CONFIG"; the configuration waits for the device's location (a few
// seconds at most), which its conditions may test, the tracker does not. It also runs the SDK's
// main-thread scheduler, on the SDK's pacing clock (the wall clock in the game). Only the first
// instance of a process does any of it.
class KorvexManager : public SingletonPersistent<KorvexManager> {
public:
    bool IsInitialized() const;
    bool IsTarvelInitialized() const { return _isTarvelInitialized; }
    bool IsFetchOstrelconfig() const { return _isFetchOstrelconfig; }
    // The configuration active in this run, or null before one is.
    const KorvexSdk::Ostrel::OstrelConfig* OstrelConfig() const {
        return _ostrelConfig ? &*_ostrelConfig : nullptr;
    }

    KorvexSdk::Core::Task<void> InitKorvexAsync();
    void InitTarvel();
    KorvexSdk::Core::Task<void> InitOstrelAsync();

    void Start() override;
    void Update() override;
    void OnRelease() override;

    // The SDK's access token and service addresses. They come from the settings file,
    // never from the build.
    KorvexSdk::Core::KorvexSettings _settings;

private:
    KorvexSdk::Core::Task<void> StartSequence();

    // Owned here, not by the scheduler: the sequence acts on this component, so it ends
    // when the component goes (a run that ends before the SDK is ready).
    KorvexSdk::Core::Task<void> _startSequence;
    std::optional<KorvexSdk::Ostrel::OstrelConfig> _ostrelConfig;
    bool _isTarvelInitialized = false;
    bool _isFetchOstrelconfig = false;
    int64_t _pacingStartMs = 0;
    int64_t _schedulerStartMs = 0;
};
