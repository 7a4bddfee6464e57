#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/FilledDeviceFacts.h"
#include "platform/device/InstalledDeviceFacts.h"
#include "platform/http/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "sdk/core/Async/Clock.h"
#include "sdk/core/Async/Scheduler.h"
#include "sdk/core/Async/Task.h"
#include "sdk/core/KorvexSettings.h"
#include "sdk/core/Runtime.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace sdk_test {

inline constexpr int64_t kStartUnixMs = 1'700'000'000'000;
inline constexpr const char* kToken = "test-token-7f3a9c";

// One SDK as a fresh process sees it: a real store file in a temporary folder, filled
// device facts, a stepped clock and scheduler, a real HTTP client, and a dev server on
// 127.0.0.1. Time moves only through Step and friends; after every scheduler step the
// network is let to settle, so each reply is seen at the first 100 ms poll after its
// request.
class SdkEnvironment {
public:
    SdkEnvironment();
    ~SdkEnvironment();

    platform::FilledDeviceFacts device;
    KorvexDevServer::DevServer& Server() { return *_server; }
    platform::SettingsStore& Store() { return *_store; }
    const std::filesystem::path& Folder() const { return _folder; }

    // Token and URLs of the dev server.
    KorvexSdk::Core::KorvexSettings Settings() const;

    int64_t NowMs() const { return _scheduler->NowMs(); }
    // Runs every timer due within ms, each at its own time, then moves to the end.
    void Step(int64_t ms);
    // Runs the next timer (and everything due with it); returns its time, or -1 when none.
    int64_t RunNextTimer();
    // Steps from timer to timer until done() holds; false when maxMs passed first.
    bool RunUntil(const std::function<bool()>& done, int64_t maxMs = 120'000);
    template <typename T>
    T Await(KorvexSdk::Core::Task<T>& task, int64_t maxMs = 120'000) {
        RunUntil([&] { return task.IsDone(); }, maxMs);
        return task.Result();
    }
    void Settle();

    // Korvex::Initialize with Settings(), stepped to completion (it must succeed).
    void InitializeKorvex();
    void InitializeKorvexAndTarvel();

    // A new process on the same store file: everything running is dropped, the SDK's
    // state ends with its runtime, the store is closed (persisted) and opened again.
    void Restart();

private:
    void RunAt(int64_t ms);
    void StartProcess();
    void EndProcess();

    std::filesystem::path _folder;
    std::unique_ptr<platform::SettingsStore> _store;
    std::unique_ptr<platform::ScopedSettings> _settingsScope;
    std::unique_ptr<platform::ScopedDeviceFacts> _deviceScope;
    KorvexSdk::Core::SteppedClock _clock{kStartUnixMs};
    // Goes before the servers, so they need not wait out its kept-alive connections.
    std::unique_ptr<platform::HttpClient> _http = std::make_unique<platform::HttpClient>();
    std::unique_ptr<KorvexSdk::Core::Scheduler> _scheduler;
    std::unique_ptr<KorvexSdk::Core::ScopedRuntime> _runtime;
    std::unique_ptr<KorvexDevServer::DevServer> _server;
};

}  // namespace sdk_test
