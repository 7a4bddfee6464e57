#pragma once

#include <memory>
#include <optional>

#include "app/Autoplayer.h"
#include "app/CommandLine.h"
#include "app/TestSceneDirectory.h"
#include "app/Trace.h"
#include "content/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/store/SettingsStore.h"

namespace app {

// What every play run sets up, with a window or without: the settings file, the data
// directory and its store, the engine with the game's scenes (the loading scene asked for),
// the trace and the built-in player. Destroying it ends the run cleanly: the engine goes
// first, then the SDK's pending saves run and the store is flushed and closed, so nothing
// written or tracked is lost.
class PlayRun {
public:
    // In the data directory: one JSON line per call the vendors' stand-ins received.
    static constexpr const char* kVendorRecordFile = "vendors.jsonl";

    // Throws SettingsFileError when the settings file is unreadable or damaged,
    // platform::DataDirectoryInUse when another game runs on the data directory, and
    // UsageError when a test scene's data directory is not a fresh one.
    explicit PlayRun(const PlayOptions& options);
    ~PlayRun();
    PlayRun(const PlayRun&) = delete;
    PlayRun& operator=(const PlayRun&) = delete;

    // The game's engine; a new one after RestartOnEmptyStore.
    engine::Engine& GetEngine() { return *_engine; }
    // Where the sound of this engine and of every later one goes.
    void SetAudioOutput(engine::AudioOutput* output);
    // The debug panel asked for the store to be cleared (confirmed); the run's loop then
    // calls RestartOnEmptyStore between frames.
    bool StoreClearRequested() const { return _storeClearRequested; }
    // Ends the game as a closed run would, empties the store and starts the game anew on
    // it, in the same run: the same data directory, trace and player.
    void RestartOnEmptyStore();
    // True once the run's --seconds of game time have passed, over every restart.
    bool TimeIsUp() const;
    // Throws std::runtime_error once an output of the run (the trace, the store) could not
    // be written: a run whose record or progress is lost stops and fails. A store write that
    // failed is tried once more first, and the run goes on when it lands.
    void CheckOutputs();
    // Ends the run cleanly, as destroying it does, and throws std::runtime_error when what
    // the run changed could not all be written to the store.
    void Close();

private:
    // The engine goes, then what the SDK has pending is saved and the store written.
    void EndEngine();
    // The game alone: its engine, player and observers; the run's store and trace stay.
    void StartGame();
    void EndGame();
    void Observe();
    void StopObserving();

    std::optional<double> _seconds;
    uint64_t _seed;
    // With the built-in player: the option it picks.
    std::optional<int> _autoplayChoice;
    // The built-in player plays with a person's hands.
    bool _autoplayHuman;
    // The screen's size, when the options give one.
    std::optional<glm::ivec2> _screenSize;
    content::GameSettings _settings;
    engine::AudioOutput* _audioOutput = nullptr;
    // Game time of the games this run ended before the current one.
    double _secondsBefore = 0.0;
    bool _storeClearRequested = false;
    // A test scene's data directory, which outlives the store kept in it.
    std::optional<TestSceneDirectory> _sceneDirectory;
    // Held until the store is closed.
    std::optional<platform::DataDirectoryLock> _lock;
    std::unique_ptr<platform::SettingsStore> _store;
    std::optional<platform::ScopedSettings> _installed;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<Trace> _trace;
    std::optional<Autoplayer> _autoplayer;
};

}  // namespace app
