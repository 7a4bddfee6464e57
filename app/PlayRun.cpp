#include "app/PlayRun.h"

#include <stdexcept>

#include "app/SettingsFile.h"
#include "app/StoreLocation.h"
#include "content/Scenes.h"
#include "content/TestScene.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "platform/vendors/VendorRecord.h"
#include "sdk/core/Korvex.h"

namespace app {

PlayRun::PlayRun(const PlayOptions& options)
    : _seconds(options.seconds),
      _seed(options.seed),
      _autoplayChoice(options.autoplay ? std::optional<int>(options.autoplayChoice) : std::nullopt),
      _autoplayHuman(options.autoplayHuman),
      _screenSize(options.windowSize) {
    platform::Log::SetVerbose(options.verbose);
    _settings =
        options.configFile ? ReadSettingsFile(*options.configFile) : content::GameSettings{};
    _settings.debug = options.debug;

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
    if (options.traceFile) _trace = std::make_unique<Trace>(*options.traceFile);
    StartGame();
}

PlayRun::~PlayRun() {
    // After Close() or a failure already reported, the store reports nothing twice.
    EndEngine();
}

void PlayRun::EndEngine() {
    if (!_engine) return;
    EndGame();
    _trace.reset();
    platform::vendors::VendorRecord::SetFile(std::nullopt);
    _store->Flush();
}

// The trace sees every emission; the debug panel's clearing of the store is heard here,
// where the store is kept.
void PlayRun::Observe() {
    if (_trace || _settings.debug) {
        MyUtilites::EventManager::SetEmissionObserver(
            [this](std::string_view name, const MyUtilites::Payload& payload) {
                if (_trace) _trace->Emission(name, payload);
                if (name == EventNames::DEBUG_CLEAR_STORE) _storeClearRequested = true;
            });
    }
    if (!_trace) return;
    platform::vendors::EventAnalyticsSdk::Client().SetObserver(
        [this](const platform::vendors::AnalyticsReport& report) { _trace->Analytics(report); });
    platform::vendors::VendorRecord::SetObserver(
        [this](const platform::vendors::VendorRecord::Line& line) { _trace->Vendor(line); });
}

void PlayRun::StopObserving() {
    MyUtilites::EventManager::SetEmissionObserver(nullptr);
    platform::vendors::EventAnalyticsSdk::Client().SetObserver(nullptr);
    platform::vendors::VendorRecord::SetObserver(nullptr);
}

void PlayRun::StartGame() {
    _engine = std::make_unique<engine::Engine>(engine::EngineSettings{.randomSeed = _seed});
    _engine->Audio().SetOutput(_audioOutput);
    if (_trace) _trace->Follow(_engine->GetTime());
    Observe();
    content::RegisterScenes(*_engine, _settings);
    // A window sets the screen's size every frame; a headless run keeps the one asked for.
    if (_screenSize) _engine->Cameras().GetScreen().SetSize(_screenSize->x, _screenSize->y);
    if (_autoplayChoice) {
        _autoplayer.emplace(*_engine, *_autoplayChoice,
                            _autoplayHuman ? std::optional(HumanHands(_seed)) : std::nullopt);
    }
    _engine->LoadScene(content::kLoadingScene);
}

void PlayRun::EndGame() {
    StopObserving();
    _autoplayer.reset();
    _secondsBefore += _engine->GetTime().TimeSinceStart();
    _engine.reset();
    KorvexSdk::Core::Korvex::EndRun();
}

void PlayRun::SetAudioOutput(engine::AudioOutput* output) {
    _audioOutput = output;
    _engine->Audio().SetOutput(output);
}

void PlayRun::RestartOnEmptyStore() {
    _storeClearRequested = false;
    EndGame();
    // Installed again once empty, so that every cache over the store starts afresh.
    _installed.reset();
    _store->DeleteAll();
    _store->Flush();
    _installed.emplace(*_store);
    platform::Log::Info("The store was cleared from the debug panel: the game starts anew");
    StartGame();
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
    return _seconds && _secondsBefore + _engine->GetTime().TimeSinceStart() + 1e-9 >= *_seconds;
}

}  // namespace app
