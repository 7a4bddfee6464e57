#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "core/phases/BuildPhase.h"
#include "garden/MowingListener.h"
#include "platform/engine/Prefab.h"

namespace engine {
class Random;
}  // namespace engine

class Grass;

// The lawn-mowing phase. The player drags the mower over a lawn of tufts; each tuft it
// touches is cut and counted, and once fewer than 1 - _normPercentCompleteGrass of them
// stand, the cursor shrinks away, the thumbs-up shows and the phase ends. A marker grid
// over a continuous grass surface (BF_MowingUI on this object) may end it instead, through
// CallEndPhase.
class TileGrass : public BuildPhaseCursor, public MowingListener {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;

    // A tuft was cut.
    void CallbackDestroyGras(Grass* grass) override;
    // The marker grid asks for the end.
    void CallEndPhase() override;
    // The ending both measures share.
    void HideCursor();

    // Lays out the lawn: _countgenerate tufts from _prefGrass scattered over the rectangle
    // around _pointAnchorRandom, turned and scaled at random, lifted by _liftGenerate. Init
    // does it with _seedGenerate when none was laid before, so a plot costs its thousands of
    // tufts only once its lawn is mowed, never while it waits or stands finished.
    void GenerateGrasses(engine::Random& random);
    Grass* GenerateGras(engine::Random& random);

    const std::vector<Grass*>& Grasses() const { return _grasses; }
    int LastGrass() const { return _lastGrass; }
    bool Ending() const { return _ending; }

    engine::Prefab _prefGrass;
    int _countgenerate = 0;
    engine::Transform* _pointAnchorRandom = nullptr;
    glm::vec3 _sizeGenerate{1.0f};
    float _randomScale = 0.0f;
    float _liftGenerate = 0.0f;
    std::uint64_t _seedGenerate = 1;
    float _normPercentCompleteGrass = 0.97f;
    float _delayActivatePointCuriosity = 0.8f;

private:
    engine::Routine ShowCursor();

    std::vector<Grass*> _grasses;
    int _lastGrass = 0;
    bool _ending = false;
};
