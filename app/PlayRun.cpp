#include "app/PlayRun.h"

#include <stdexcept>

#include "app/SettingsFile.h"
#include "app/StoreLocation.h"
#include "content/Scenes.h"
#include "core/events/EventManager.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "platform/vendors/VendorRecord.h"
#include "sdk/core/Korvex.h"

namespace app {

PlayRun::PlayRun(const PlayOptions& options) : _seconds(options.seconds) {
    platform::Log::SetVerbose(options.verbose);
    const content::GameSettings settings =
        options.configFile ? ReadSettingsFile(*options.configFile) : content::GameSettings{};

    platform::Application::SetPersistentDataPath(options.dataDir);
    _lock.emplace(platform::Application::PersistentDataPath());
    _store =
        platform::SettingsStore::Open(StoreFileIn(platform::Application::PersistentDataPath()));
    _installed.emplace(*_store);

    // What the vendors' stand-ins are given stays with the install, as their dashboards would.
    platform::vendors::VendorRecord::SetFile(platform::Application::PersistentDataPath() /
                                             kVendorRecordFile);
    _engine = std::make_unique<engine::Engine>(engine::EngineSettings{.randomSeed = options.seed});
    if (options.traceFile) {
        _trace = std::make_unique<Trace>(*options.traceFile, _engine->GetTime());
        MyUtilites::EventManager::SetEmissionObserver(
            [this](std::string_view name, const MyUtilites::Payload& payload) {
                _trace->Emission(name, payload);
            });
        platform::vendors::EventAnalyticsSdk::Client().SetObserver(
            [this](const platform::vendors::AnalyticsReport& report) {
                _trace->Analytics(report);
            });
        platform::vendors::VendorRecord::SetObserver(
            [this](const platform::vendors::VendorRecord::Line& line) { _trace->Vendor(line); });
    }

    content::RegisterScenes(*_engine, settings);
    if (options.autoplay) _autoplayer.emplace(*_engine, options.autoplayChoice);
    _engine->LoadScene(content::kLoadingScene);
}

PlayRun::~PlayRun() {
    MyUtilites::EventManager::SetEmissionObserver(nullptr);
    platform::vendors::EventAnalyticsSdk::Client().SetObserver(nullptr);
    platform::vendors::VendorRecord::SetObserver(nullptr);
    _autoplayer.reset();
    _trace.reset();
    _engine.reset();
    platform::vendors::VendorRecord::SetFile(std::nullopt);
    KorvexSdk::Core::Korvex::EndRun();
    _store->Flush();
}

void PlayRun::CheckOutputs() const {
    if (_trace && _trace->Failure()) throw std::runtime_error(*_trace->Failure());
}

bool PlayRun::TimeIsUp() const {
    return _seconds && _engine->GetTime().TimeSinceStart() + 1e-9 >= *_seconds;
}

}  // namespace app
