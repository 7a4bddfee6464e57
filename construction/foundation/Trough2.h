#pragma once

#include "core/phases/BuildPhase.h"

namespace engine {
class MeshRenderer;
}

// The trough of the foundation rig: parent phase of the bucket, the cement bag and the
// mixer, and the shared state they write. Every frame it smooths the water height, the
// cement heap and the boiling of both, and hands them to the shaders.
class Trough2 : public BuildPhase {
public:
    // Target and approach speed of the water's boiling (surface agitation).
    void Boiling(float _boilingAmp, float _boilingAmpChangeSpeed);
    // The same for the cement heap.
    void Boiling_Cement(float _boilingAmp_Cement, float _boilingAmpChangeSpeed_Cement);

    void Init(const PhaseCallback& onCompleteCallback) override;
    bool DidInit() const { return _didInit; }

    // A pouring prop's press: it takes the trough unless the trough has not started or
    // another prop holds it. False when the press is to be ignored.
    bool Take(const BuildPhase& prop);
    bool OwnedBy(const BuildPhase& prop) const { return _didInit && monitor == &prop; }
    // The prop lets go (it is full and the finger lifted).
    void GiveBack() { monitor = nullptr; }

    void Start() override;
    void Update() override;

    // The pouring prop that owns the trough now, or none: the first one touched must be
    // finished before the other takes over.
    const BuildPhase* monitor = nullptr;
    // Smoothed water height.
    float high = 0.09f;
    float bucketProgress = 0.0f;
    float cementProgress = 0.0f;
    float mixerProgress = 0.0f;
    engine::MeshRenderer* cementHill = nullptr;
    float boilingAmp = 0.0f;
    float boilingAmpChangeSpeed = 0.0f;
    float boilingAmpSmooth = 0.0f;
    float boilingAmp_Cement = 0.0f;
    float boilingAmpChangeSpeed_Cement = 0.0f;
    float boilingAmpSmooth_Cement = 0.0f;
    // Clock of the mixture shader.
    float time = 0.0f;

private:
    bool _didInit = false;
};
