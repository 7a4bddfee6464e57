#include "sdk/core/Korvex.h"

#include <chrono>
#include <memory>

#include "platform/log/Log.h"
#include "sdk/core/Assert.h"
#include "sdk/core/Runtime.h"

namespace KorvexSdk::Core {
namespace {

// How long a clean exit waits for the answers of requests in flight; one that is not
// answered by then stays queued, and the next launch sends it.
constexpr std::chrono::milliseconds kExitAnswerWait{2000};

struct KorvexState {
    bool _initializationInProgress = false;
    bool _isInitialized = false;
    KorvexSettings _settings;  // holds _token
    DeviceProperties::DeviceProps _deviceProps;
    UserProperties::UserProps _userProps;
};

// Kept by the runtime: a new runtime is a fresh process.
KorvexState& State() {
    return Runtime::State<KorvexState>();
}

// A service left unset is a choice (a build or a run without it), not a failure.
void LogUnsetServices(const KorvexSettings& settings) {
    const std::vector<std::string> unset = settings.UnsetServices();
    if (unset.empty()) {
        return;
    }
    std::string names;
    for (const std::string& name : unset) {
        names += names.empty() ? name : ", " + name;
    }
    platform::Log::Info("Korvex SDK runs offline for the services not set (" + names + ")");
}

}  // namespace

Task<void> Korvex::Initialize(KorvexSettings settings) {
    KorvexState& state = State();
    if (state._isInitialized) {
        platform::Log::Warning("SDK already initialized");
        co_return;
    }
    if (state._initializationInProgress) {
        platform::Log::Warning("Initialization already in progress");
        co_return;
    }
    state._initializationInProgress = true;
    state._settings = std::move(settings);
    LogUnsetServices(state._settings);
    state._deviceProps.SetGeolocationUrl(state._settings.GeoUrl);
    state._userProps.Initialize();
    co_await state._deviceProps.Initialize();
    state._initializationInProgress = false;
    state._isInitialized = true;
}

void Korvex::SetAttributionIdGetter(DeviceProperties::AttributionIdGetter getter) {
    KORVEX_ASSERT(getter != nullptr, "the attribution id getter is empty");
    State()._deviceProps.SetAttributionIdGetter(std::move(getter));
}

void Korvex::SavePendingDocuments() {
    // Requests in flight get a moment to be answered, and their answers are acted on first
    // (the transfers check at exit): a batch the collector has already taken is then off
    // the stored queue instead of being sent again by the next launch.
    Runtime::Http().WaitUntilIdle(kExitAnswerWait);
    Runtime::MainScheduler().RunExitTimers();
}

void Korvex::EndRun() {
    SavePendingDocuments();
    Runtime::MainScheduler().EndTasks();
}

bool Korvex::IsInitialized() {
    return State()._isInitialized;
}

const std::string& Korvex::Token() {
    return Settings().Token;
}

// The settings are the ones given to Initialize: before it, there are none to read.
const KorvexSettings& Korvex::Settings() {
    const KorvexState& state = State();
    KORVEX_ASSERT(state._initializationInProgress || state._isInitialized,
                  "the settings were read before Initialize");
    return state._settings;
}

DeviceProperties::DeviceProps& Korvex::DeviceProps() {
    return State()._deviceProps;
}

UserProperties::UserProps& Korvex::UserProps() {
    return State()._userProps;
}

}  // namespace KorvexSdk::Core
