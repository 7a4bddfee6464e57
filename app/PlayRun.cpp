#include "app/PlayRun.h"

#include <stdexcept>

#include "app/SettingsFile.h"
#include "app/StoreLocation.h"
#include "content/Scenes.h"
#include "content/TestScene.h"
#include "core/events/EventManager.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "platform/vendors/VendorRecord.h"
#include "sdk/core/Korvex.h"

namespace app {

PlayRun::PlayRun(const PlayOptions& options) : _seconds(options.seconds) {
    platform::Log::SetVerbose(options.verbose);
    content::GameSettings settings =
        options.configFile ? ReadSettingsFile(*options.configFile) : content::GameSettings{};
    settings.debug = options.debug;

    if (options.testScene) {
        _sceneDirectory.emplace(options.dataDir, options.testScene->temporaryDataDir);
        platform::Log::Info("Test scene: plot " + std::to_string(options.testScene->plot) +
                            " from its phase \"" + options.testScene->phase +
                            "\", data directory " + _sceneDirectory->Path().string());
    }
    platform::Application::SetPersistentDataPath(_sceneDirectory ? _sceneDirectory->Path()
                                                                 : options.dataDir);
    _lock.emplace(platform::Application::PersistentDataPath());
    _store =
        platform::SettingsStore::Open(StoreFileIn(platform::Application::PersistentDataPath()));
    _installed.emplace(*_store);
    if (options.testScene) content::WriteTestScene(options.testScene->store);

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
    // After Close() or a failure already reported, the store reports nothing twice.
    EndEngine();
}

void PlayRun::EndEngine() {
    if (!_engine) return;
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

void PlayRun::Close() {
    EndEngine();
    _store->FlushOrThrow();
}

void PlayRun::CheckOutputs() {
    if (_trace && _trace->Failure()) throw std::runtime_error(*_trace->Failure());
    if (_store->WriteFailure()) _store->FlushOrThrow();
}

bool PlayRun::TimeIsUp() const {
    return _seconds && _engine->GetTime().TimeSinceStart() + 1e-9 >= *_seconds;
}

}  // namespace app
