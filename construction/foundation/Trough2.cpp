/*
 * Eases the trough's water, cement heap and boiling toward targets set from outside, and publishes
 * the results as shader values. Props write progress and boiling targets into the shared fields,
 * and Update reads them each frame. Take must succeed before a prop counts as owner, and it
 * refuses until Init has run.
 */
#include "construction/foundation/Trough2.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderWorld.h"

void Trough2::Boiling(float _boilingAmp, float _boilingAmpChangeSpeed) {
    boilingAmp = _boilingAmp;
    boilingAmpChangeSpeed = _boilingAmpChangeSpeed;
}

void Trough2::Boiling_Cement(float _boilingAmp_Cement, float _boilingAmpChangeSpeed_Cement) {
    boilingAmp_Cement = _boilingAmp_Cement;
    boilingAmpChangeSpeed_Cement = _boilingAmpChangeSpeed_Cement;
}

void Trough2::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    _didInit = true;
}

// A repeated press by the current owner succeeds again, while a different prop is refused until
// GiveBack clears the owner.
bool Trough2::Take(const BuildPhase& prop) {
    if (!_didInit || (monitor != nullptr && monitor != &prop)) return false;
    monitor = &prop;
    return true;
}

void Trough2::Start() {
    // The trough has no work of its own: it completes when its props have.
    _selfCompleted = true;
}

void Trough2::Update() {
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    // The factor is the share of the remaining gap closed this frame: 0.02 s gives 0.2, and from
    // 0.1 s on the clamp gives 1, so a slow frame lands on the target instead of overshooting.
    const float follow = std::clamp(10.0f * deltaTime, 0.0f, 1.0f);
    engine::ShaderValues& globals = engine::RenderWorld::Of(GetEngine()).Globals();

    // The target runs from 0.03 when empty towards 0.4, so a progress of 0.5 aims at 0.215. At
    // exactly 1 the height holds its last value.
    if (bucketProgress != 1.0f) high += (0.03f + 0.37f * bucketProgress - high) * follow;
    globals.SetFloat("High", high);

    if (cementHill != nullptr && cementProgress != 1.0f) {
        engine::Transform& heap = cementHill->GetTransform();
        const glm::vec3 scale = heap.LocalScale();
        heap.SetLocalScale(scale + (glm::vec3(1.0f, cementProgress, 1.0f) - scale) * follow);
    }

    boilingAmpSmooth +=
        (boilingAmp - boilingAmpSmooth) * std::clamp(deltaTime * boilingAmpChangeSpeed, 0.0f, 1.0f);
    globals.SetFloat("Boiling", boilingAmpSmooth);

    boilingAmpSmooth_Cement += (boilingAmp_Cement - boilingAmpSmooth_Cement) *
                               std::clamp(deltaTime * boilingAmpChangeSpeed_Cement, 0.0f, 1.0f);
    if (cementHill != nullptr) {
        if (engine::Material* material = cementHill->GetMaterial())
            material->SetFloat("_BoilingCement", boilingAmpSmooth_Cement);
    }

    if (mixerProgress != 1.0f) time += deltaTime;
    globals.SetFloat("Time", time);

    // Once the completion has been handed on, checking again would only rewrite the saved
    // flag every frame.
    if (!OnCompleteCallback().Empty()) CheckComplete();
}
