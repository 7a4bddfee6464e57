// What the game waits for: a flush after a single write (the persistent values flush on
// every assignment), opening the store of an install that has played a while, and a read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for one benchmark's store, removed afterwards.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "domvale-bench-store-XXXXXX").string();
        // mkdtemp overwrites the X's inside the string itself, so on success pattern holds the new
        // directory's name.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a directory from " + pattern);
        }
        _path = pattern;
    }
    ~BenchDir() { fs::remove_all(_path); }
    // A copy's destructor would remove the directory while the other object still uses it.
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    fs::path File() const { return _path / "settings.db"; }

private:
    fs::path _path;
};

// Value types go round by i % 3: int, float, string. 4998 divides by 3, so "plot.4998.phase" holds
// the int 4998, as the read benchmark needs. The store is closed on return, and callers open the
// file afresh.
void FillStore(const fs::path& file, int keys) {
    const auto store = platform::SettingsStore::Open(file);
    for (int i = 0; i < keys; ++i) {
        const std::string key = "plot." + std::to_string(i) + ".phase";
        switch (i % 3) {
            case 0:
                store->SetInt(key, i);
                break;
            case 1:
                store->SetFloat(key, static_cast<float>(i) * 0.5f);
                break;
            default:
                store->SetString(key, "{\"Array\":[3,1,2]} " + std::to_string(i));
                break;
        }
    }
}

void BM_SingleWriteThenFlush(benchmark::State& state) {
    BenchDir dir;
    FillStore(dir.File(), static_cast<int>(state.range(0)));
    // Declared after dir, so it is destroyed first and the directory is removed once the store is
    // closed.
    const auto store = platform::SettingsStore::Open(dir.File());
    int32_t value = 0;
    for (auto _ : state) {
        // The value changes each time, so the flush has a new value to write, not a repeat.
        store->SetInt("CurrentLevel", ++value);
        store->Flush();
    }
}
BENCHMARK(BM_SingleWriteThenFlush)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OpenStoreOf10000Keys(benchmark::State& state) {
    BenchDir dir;
    FillStore(dir.File(), 10000);
    for (auto _ : state) {
        // The store is destroyed at the end of each iteration, so the time covers closing it as
        // well as opening and one lookup.
        const auto store = platform::SettingsStore::Open(dir.File());
        benchmark::DoNotOptimize(store->HasKey("plot.0.phase"));
    }
}
BENCHMARK(BM_OpenStoreOf10000Keys)->Unit(benchmark::kMillisecond);

void BM_GetIntOf10000Keys(benchmark::State& state) {
    BenchDir dir;
    FillStore(dir.File(), 10000);
    const auto store = platform::SettingsStore::Open(dir.File());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt("plot.4998.phase"));
    }
}
BENCHMARK(BM_GetIntOf10000Keys);

}  // namespace

BENCHMARK_MAIN();
