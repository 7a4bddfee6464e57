#pragma once

#include <vector>

#include "platform/engine/Handle.h"

class BuildingManager;
class IFingerGuide;

namespace engine {
class Engine;
}  // namespace engine

namespace app {

class Finger;

// How the built-in player plays the phases that guide a finger: it takes the current plot's
// live top-level phase, walks down through the sub-phases started last, and does what the
// deepest live phase with a guide says.
class GuidePlayer {
public:
    explicit GuidePlayer(engine::Engine& engine) : _engine(engine) {}

    // Plays one frame; false when no live phase has a guide.
    bool Play(float deltaSeconds, Finger& finger);

private:
    IFingerGuide* LiveGuide();
    void RefreshPlots(float deltaSeconds);

    engine::Engine& _engine;
    std::vector<engine::Handle<BuildingManager>> _plots;
    float _sinceRefresh = 0.0f;
};

}  // namespace app
