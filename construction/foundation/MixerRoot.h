#pragma once

#include <glm/vec2.hpp>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class AudioSourceComponent;

// The mixer of the simpler rig. Once water and cement are in, it moves over the trough;
// then dragging the finger moves it about in the trough, and the length of the drag mixes
// the mortar.
class MixerRoot : public engine::Component {
public:
    // Water and cement are both in: the mixer comes over the trough to be dragged.
    bool BothIn() const { return _waterFull && _cementFull; }
    bool Mixed() const { return _progress >= 1.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // State machine with the flag "isMixing"; its speed follows the finger.
    engine::Animator* _anim = nullptr;
    // The pose the mixer moves to, and the frame in which it is dragged.
    engine::Transform* _targetMove = nullptr;
    // Where the smile would show; the popup places itself by screen height instead.
    engine::Transform* _pointSmileShow = nullptr;
    float _timeMoveAnimation = 0.0f;
    float _timeScaleDown = 0.0f;
    // Progress per unit of drag, per frame.
    float _speedProgress = 0.0f;
    // World units of movement per pixel of drag, per frame.
    float _senceDrag = 0.0f;
    // How far from _targetMove the mixer may be dragged.
    float _maxDistanceMoveInBacket = 0.0f;
    AudioSourceComponent* _audiosSource = nullptr;
    float _progress = 0.0f;
    bool _waterFull = false;
    bool _cementFull = false;
    // Screen position of the last press.
    glm::vec2 firstTouch{0.0f};

private:
    void OnWaterFull();
    void OnCementFull();
    void StartWhenBothIn();
    engine::Routine Mixing();
    void Drag(glm::vec2 pointer);
    void SetMixing(bool mixing);
    void Finish();

    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&MixerRoot::OnWaterFull>(this, EventNames::WATER_FULL),
        MyUtilites::On<&MixerRoot::OnCementFull>(this, EventNames::CEMENT_FULL),
    };
};
