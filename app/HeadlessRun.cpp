#include "app/HeadlessRun.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/Autoplayer.h"
#include "app/StoreLocation.h"
#include "app/Trace.h"
#include "content/Scenes.h"
#include "core/events/EventManager.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/vendors/EventAnalyticsSdk.h"

namespace app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

std::atomic<bool> stopRequested{false};

void RequestStop(int) {
    stopRequested = true;
}

// The settings file must be a JSON object; a damaged one stops the run before it starts.
content::GameSettings ReadSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the settings file " + file.string());
    try {
        const nlohmann::json config = nlohmann::json::parse(in);
        if (!config.is_object()) throw std::runtime_error("it is not a JSON object");
        content::GameSettings settings;
        if (config.contains("korvex")) {
            settings.korvex = KorvexSdk::Core::ParseKorvexSettings(config.at("korvex"));
        }
        return settings;
    } catch (const std::exception& error) {
        throw std::runtime_error("the settings file " + file.string() +
                                 " is damaged: " + error.what());
    }
}

}  // namespace

int RunHeadless(const PlayOptions& options) {
    platform::Log::SetVerbose(options.verbose);
    const content::GameSettings settings =
        options.configFile ? ReadSettings(*options.configFile) : content::GameSettings{};

    platform::Application::SetPersistentDataPath(options.dataDir);
    auto store =
        platform::SettingsStore::Open(StoreFileIn(platform::Application::PersistentDataPath()));
    platform::ScopedSettings installed(*store);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    {
        engine::Engine engine(engine::EngineSettings{.randomSeed = options.seed});
        std::unique_ptr<Trace> trace;
        if (options.traceFile) {
            trace = std::make_unique<Trace>(*options.traceFile, engine.GetTime());
            MyUtilites::EventManager::SetEmissionObserver(
                [&trace](std::string_view name, const MyUtilites::Payload& payload) {
                    trace->Emission(name, payload);
                });
            platform::vendors::EventAnalyticsSdk::Client().SetObserver(
                [&trace](const platform::vendors::AnalyticsReport& report) {
                    trace->Analytics(report);
                });
        }

        content::RegisterScenes(engine, settings);
        std::optional<Autoplayer> autoplayer;
        if (options.autoplay) autoplayer.emplace(engine);
        engine.LoadScene(content::kLoadingScene);

        const auto frameDuration = std::chrono::duration<double>(kFrameSeconds);
        auto nextFrame = std::chrono::steady_clock::now();
        while (!stopRequested) {
            if (options.seconds && engine.GetTime().TimeSinceStart() + 1e-9 >= *options.seconds) {
                break;
            }
            engine.Step(kFrameSeconds);
            if (options.realtime) {
                nextFrame +=
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameDuration);
                std::this_thread::sleep_until(nextFrame);
            }
        }
        MyUtilites::EventManager::SetEmissionObserver(nullptr);
        platform::vendors::EventAnalyticsSdk::Client().SetObserver(nullptr);
    }
    store->Flush();
    return 0;
}

}  // namespace app
