#include "analytics/KorvexManager.h"

#include <cmath>
#include <exception>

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

}  // namespace

bool KorvexManager::IsInitialized() const {
    return Korvex::IsInitialized();
}

void KorvexManager::Start() {
    Runtime::MainScheduler().Spawn(StartSequence());
}

void KorvexManager::Update() {
    const double nowMs = GetEngine().GetTime().TimeSinceStart() * 1000.0;
    Runtime::MainScheduler().Update(static_cast<int64_t>(std::llround(nowMs)));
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
    co_await InitOstrelAsync();
}
