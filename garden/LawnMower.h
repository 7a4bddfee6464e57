#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

class MowingListener;

// The lawn mower the game cursor carries. It hides every tuft its trigger touches and
// tells the phase; its model turns to face the way it has been going (the mean of its
// last _capacityStack moves), and a spray of cut grass follows it while it keeps cutting:
// each tuft adds _timeAdditional of spray credit, each frame takes _timeFading away.
class LawnMower : public engine::Component {
public:
    // Hides the mower's visuals (the marker grid ended the phase).
    void DisableRenderView();
    // The mean of the queued moves.
    glm::vec3 AwerageDirection() const;
    float SprayCredit() const { return _currentTimeFaiding; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Transform* _renderLawnmower = nullptr;
    int _capacityStack = 1;
    engine::ParticleEmitter* _particles = nullptr;
    float _timeAdditional = 0.0f;
    float _timeFading = 0.0f;
    engine::GameObject* _renderContainer = nullptr;

private:
    // The last _capacityStack moves, oldest at _oldest: a ring, so a frame allocates nothing.
    std::vector<glm::vec3> _prewDirection;
    std::size_t _oldest = 0;
    glm::vec3 _lastposition{0.0f};
    float _currentTimeFaiding = 0.0f;
    MowingListener* _phase = nullptr;
};
