#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/PlayRun.h"
#include "platform/engine/Engine.h"

// A fresh game played by the built-in player, in a data directory of its own that goes
// with it: what the benchmarks that play the game start from.
namespace bench_support {

class AutoplayedGame {
public:
    // `name` tells this benchmark's data directory from another's.
    explicit AutoplayedGame(const std::string& name)
        : _data(std::filesystem::temp_directory_path() /
                ("domvale-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        app::PlayOptions options;
        options.dataDir = _data;
        options.autoplay = true;
        _run.emplace(options);
    }
    ~AutoplayedGame() {
        _run.reset();
        std::filesystem::remove_all(_data);
    }
    AutoplayedGame(const AutoplayedGame&) = delete;
    AutoplayedGame& operator=(const AutoplayedGame&) = delete;

    engine::Engine& GetEngine() { return _run->GetEngine(); }

private:
    std::filesystem::path _data;
    std::optional<app::PlayRun> _run;
};

}  // namespace bench_support
