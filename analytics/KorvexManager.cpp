#include "analytics/KorvexManager.h"

#include <exception>
#include <string>

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/log/Log.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Runtime.h"
#include "sdk/ostrel/Ostrel.h"
#include "sdk/tarvel/Tarvel.h"

using KorvexSdk::Core::Korvex;
using KorvexSdk::Core::Runtime;
using KorvexSdk::Core::Task;
using KorvexSdk::Ostrel::Ostrel;

namespace {

// A stored configuration younger than this is used without asking the service.
constexpr int64_t kConfigCacheSeconds = 3600;
// How long the configuration waits for the device's location; a lookup not answered by
// then leaves the location unknown to this run's conditions.
constexpr int64_t kGeolocationWaitMs = 5000;

}  // namespace

bool KorvexManager::IsInitialized() const {
    return Korvex::IsInitialized();
}

// A duplicate waits for its destruction at the end of its first frame; until then it does
// nothing, so the sequence and the ticks happen once per process.
void KorvexManager::Start() {
    if (Instance() != this) return;
    _pacingStartMs = Runtime::PacingNowMs();
    _schedulerStartMs = Runtime::MainScheduler().NowMs();
    _startSequence = StartSequence();
}

// The SDK's waits are network pacing (polls, back-off, debounce): they follow the pacing
// clock, not game time, which a headless run moves far faster than the wall clock.
void KorvexManager::Update() {
    if (Instance() != this) return;
    const int64_t elapsedMs = Runtime::PacingNowMs() - _pacingStartMs;
    Runtime::MainScheduler().Update(_schedulerStartMs + elapsedMs);
    if (_startSequence.IsFailed()) {
        try {
            std::rethrow_exception(_startSequence.Error());
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("Korvex SDK start failed: ") + error.what());
        }
        _startSequence = {};
    }
}

void KorvexManager::OnRelease() {
    _startSequence = {};
}

Task<void> KorvexManager::InitKorvexAsync() {
    co_await Korvex::Initialize(_settings);
}

void KorvexManager::InitTarvel() {
    KorvexSdk::Tarvel::Tarvel::Initialize();
    _isTarvelInitialized = true;
}

Task<void> KorvexManager::InitOstrelAsync() {
    try {
        Ostrel::Initialize();
        // Offline with nothing stored: the built-in values stay, as the start said.
        if (Ostrel::IsOffline() && !Ostrel::HasStoredConfig()) co_return;
        co_await Ostrel::FetchConfig(kConfigCacheSeconds);
        _ostrelConfig.emplace(co_await Ostrel::Activate());
        _isFetchOstrelconfig = true;
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        co_return;
    }
    MyUtilites::EventManager::EmitEvent(EventNames::OSTREL_FETCHED_CONFIG,
                                        MyUtilites::Payload::Record(*_ostrelConfig));
}

Task<void> KorvexManager::StartSequence() {
    co_await InitKorvexAsync();
    InitTarvel();
    co_await Korvex::DeviceProps().WaitForGeolocation(kGeolocationWaitMs);
    co_await InitOstrelAsync();
}
