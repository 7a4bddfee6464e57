#pragma once

#include <string>

#include "bench/support/AutoplayedGame.h"
#include "core/phases/BuildPhase.h"
#include "core/phases/BuildingManager.h"
#include "core/session/GameManager.h"
#include "platform/engine/Engine.h"

// The whole street played by the built-in player in a fresh data directory, a frame at a
// time, each frame named after the plot and the phase being built. The same seed and screen
// give the same frames, so two walks meet the same frame at the same count.
namespace bench_street {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;
// A street of three plots takes about 410 game seconds; a walk stops here at the latest.
inline constexpr double kLongestStreetSeconds = 900.0;

class StreetWalk {
public:
    // `screen`: the size the cameras' aspect follows.
    explicit StreetWalk(glm::ivec2 screen) : _game("street") {
        GetEngine().Cameras().GetScreen().SetSize(screen.x, screen.y);
    }

    engine::Engine& GetEngine() { return _game.GetEngine(); }
    long Frame() const { return _frame; }

    // Steps one frame; false once the street is finished (its last plot built and the
    // next building begun) or the walk has taken too long.
    bool Step() {
        GetEngine().Step(kFrameSeconds);
        ++_frame;
        const Level* level = CurrentLevel();
        if (_firstLevel == nullptr) _firstLevel = level;
        return level == _firstLevel &&
               GetEngine().GetTime().TimeSinceStart() < kLongestStreetSeconds;
    }

    // "plot/phase" of the plot being built and its running phase, "street" when no plot is
    // being built (the whole street shown), "start" before the first plot begins.
    std::string Phase() const {
        const Level* level = CurrentLevel();
        const Land* plot = level != nullptr ? level->PlotBeingBuilt() : nullptr;
        if (plot == nullptr) return _frame == 0 || level == nullptr ? "start" : "street";
        const auto* manager = plot->GetComponent<BuildingManager>();
        const BuildPhase* phase = manager != nullptr ? manager->CurrentPhase() : nullptr;
        return plot->ID() + "/" + (phase != nullptr ? phase->GetGameObject().Name() : "start");
    }

private:
    static const Level* CurrentLevel() {
        const GameManager* game = GameManager::Instance();
        return game != nullptr ? game->CurrentLevel() : nullptr;
    }

    bench_support::AutoplayedGame _game;
    const Level* _firstLevel = nullptr;
    long _frame = 0;
};

}  // namespace bench_street
