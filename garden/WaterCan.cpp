/*
 * Sets the can's emitter and animation from one flag; while the flag is on, Update starts and
 * stops the emitter with the held finger.
 */
#include "garden/WaterCan.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleEmitter.h"

void WaterCan::EnableWaterfall() {
    if (_isWaterFall) return;
    _isWaterFall = true;
    // Plays without checking the finger; the next Update stops it if nothing is held.
    if (_emiter != nullptr) _emiter->Play();
    if (_animator != nullptr) _animator->SetBool("waterFall", true);
}

void WaterCan::DisableWaterfall() {
    _isWaterFall = false;
    if (_emiter != nullptr) _emiter->Stop();
    if (_animator != nullptr) _animator->SetBool("waterFall", false);
}

void WaterCan::Update() {
    if (!_isWaterFall || _emiter == nullptr) return;
    const bool held = GetEngine().GetInput().PointerHeld();
    if (held && !_emiter->IsEmitting()) _emiter->Play();
    if (!held && _emiter->IsEmitting()) _emiter->Stop();
}
