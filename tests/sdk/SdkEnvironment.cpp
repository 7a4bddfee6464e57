#include "tests/sdk/SdkEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "sdk/core/Korvex.h"
#include "sdk/tarvel/Tarvel.h"

namespace sdk_test {
namespace {

std::filesystem::path NewFolder() {
    static std::atomic<int> counter{0};
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test != nullptr ? test->name() : "sdk";
    // A parameterised test's name ends in "/N": one folder, not a folder in a folder that
    // the clean-up would leave behind.
    std::replace(name.begin(), name.end(), '/', '-');
    auto folder =
        std::filesystem::temp_directory_path() / ("domvale-sdk-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

SdkEnvironment::SdkEnvironment() : _folder(NewFolder()) {
    _deviceScope = std::make_unique<platform::ScopedDeviceFacts>(device);
    _server = std::make_unique<KorvexDevServer::DevServer>(
        KorvexDevServer::Options{kToken, _folder / "dev-server.db", 0});
    StartProcess();
}

SdkEnvironment::~SdkEnvironment() {
    EndProcess();
    _http.reset();
    _server.reset();
    _deviceScope.reset();
    std::filesystem::remove_all(_folder);
}

// The scheduler starts at the clock's present offset, not at 0, so time runs on across Restart:
// after a restart at 800 ms NowMs still gives 800.
void SdkEnvironment::StartProcess() {
    _store = platform::SettingsStore::Open(_folder / "settings.db");
    _settingsScope = std::make_unique<platform::ScopedSettings>(*_store);
    _scheduler = std::make_unique<KorvexSdk::Core::Scheduler>(_clock.NowUnixMs() - kStartUnixMs);
    _runtime = std::make_unique<KorvexSdk::Core::ScopedRuntime>(*_scheduler, _clock, *_http);
}

void SdkEnvironment::EndProcess() {
    _runtime.reset();
    _scheduler.reset();
    _settingsScope.reset();
    _store.reset();
}

void SdkEnvironment::Restart() {
    EndProcess();
    StartProcess();
}

KorvexSdk::Core::KorvexSettings SdkEnvironment::Settings() const {
    return {kToken, _server->BaseUrl(), _server->BaseUrl(), _server->BaseUrl() + "/geo"};
}

void SdkEnvironment::Settle() {
    ASSERT_TRUE(_http->WaitUntilIdle(std::chrono::seconds(30))) << "the network did not settle";
}

void SdkEnvironment::RunAt(int64_t ms) {
    // The clock is set before the timers run, so that code in a timer reads the same time from
    // both.
    _clock.Set(kStartUnixMs + ms);
    _scheduler->Update(ms);
    Settle();
}

void SdkEnvironment::Step(int64_t ms) {
    const int64_t target = _scheduler->NowMs() + ms;
    Settle();  // requests started outside a step (by the test itself) are answered first
    // The next due time is asked for anew in each round, because a timer or a reply may add
    // further timers. Step(300) from 100 runs those due up to and including 400, then lands on
    // 400.
    while (const auto next = _scheduler->NextDueMs()) {
        if (*next > target) {
            break;
        }
        RunAt(*next);
    }
    RunAt(target);
}

int64_t SdkEnvironment::RunNextTimer() {
    Settle();
    const auto next = _scheduler->NextDueMs();
    if (!next) {
        return -1;
    }
    RunAt(*next);
    return *next;
}

// Time stops at the timer that made done() true. On failure it stays at the last timer run and is
// not moved on to the limit.
bool SdkEnvironment::RunUntil(const std::function<bool()>& done, int64_t maxMs) {
    const int64_t end = _scheduler->NowMs() + maxMs;
    Settle();
    while (!done()) {
        const auto next = _scheduler->NextDueMs();
        if (!next || *next > end) {
            return false;
        }
        RunAt(*next);
    }
    return true;
}

void SdkEnvironment::InitializeKorvex() {
    auto initialize = KorvexSdk::Core::Korvex::Initialize(Settings());
    Await(initialize);
    ASSERT_TRUE(KorvexSdk::Core::Korvex::IsInitialized());
}

void SdkEnvironment::InitializeKorvexAndTarvel() {
    InitializeKorvex();
    KorvexSdk::Tarvel::Tarvel::Initialize();
    ASSERT_TRUE(KorvexSdk::Tarvel::Tarvel::IsInitialized());
}

}  // namespace sdk_test
