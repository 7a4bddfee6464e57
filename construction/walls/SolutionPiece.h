#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

class AudioSourceComponent;

// The mortar dab on a brick place. It drops in, in one of its shapes, when it first shows;
// each smear spreads it by `_speedProgress`, and once it is fully smeared it says so with
// "COMPLETE_SMEAR_SOLUTION".
class SolutionPiece : public engine::Component {
public:
    static constexpr std::string_view HIDE = "Hide";
    static constexpr std::string_view START = "Start";
    static constexpr std::string_view PLAY = "Play";
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view LAYER = "LayerCement_Play";

    void Start() override;
    void Smear();
    bool SmearComplete() const { return _progress >= 1.0f; }
    float Progress() const { return _progress; }

    float _speedProgress = 1.0f;
    AudioSourceComponent* _audioSource = nullptr;
    engine::Animator* _anim = nullptr;
    // Alternative shapes of the dab; one is shown.
    std::vector<engine::GameObject*> _meshes;

private:
    engine::Routine RestWhenSpread();

    float _progress = 0.0f;
};
