#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

// The watering can. Over the tree its water flag is on, and then water pours while the
// finger is held and stops when it is lifted; off the tree it pours nothing.
class WaterCan : public engine::Component {
public:
    void EnableWaterfall();
    void DisableWaterfall();
    bool WaterFall() const { return _isWaterFall; }

    void Update() override;

    engine::Animator* _animator = nullptr;
    engine::ParticleEmitter* _emiter = nullptr;

private:
    bool _isWaterFall = false;
};
