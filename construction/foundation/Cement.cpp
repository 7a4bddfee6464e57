#include "construction/foundation/Cement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "construction/foundation/Floating.h"
#include "construction/foundation/Trough2.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/tween/TransformTweens.h"
#include "ui/tutor/BaseTutor.h"

using MyUtilites::EventManager;

void Cement::Start() {
    FindTutor();
    if (_tutor != nullptr) _tutor->ActivateListening();
}

void Cement::SetTrigger(const char* name) {
    if (anim != nullptr) anim->SetTrigger(name);
}

void Cement::OnPointerDown() {
    if (!TakeTrough()) return;
    if (CallIn([this] { isFlyArriveEnd = true; })) return;
    // Arrived: the next press makes the bag active.
    if (isFlyArriveEnd) isActive = true;
    if (isActive && !isCompleate) StartPouring();
}

void Cement::StartPouring() {
    isPlay = true;
    // Progress is zero only until the first pouring step, so a hold after a pause resumes with
    // "Play".
    SetTrigger(progress == 0.0f ? "Start" : "Play");
    if (puffFX != nullptr) {
        puffFX->Clear();
        puffFX->Play();
    }
    trough2->Boiling(1.0f, 10.0f);
}

void Cement::Update() {
    if (isPlay && isActive && OwnsTrough()) Pour(GetEngine().GetTime().DeltaTime());
    // PlayPropArrival fades floatingIntensity in; copying it here each frame passes the fade on to
    // the bob.
    if (floating != nullptr) floating->intensity = floatingIntensity;
}

void Cement::Pour(float deltaTime) {
    StartProgressOnce();
    if (isCompleate) return;
    t += 15.0f * deltaTime;
    if (p0 != nullptr)
        p0->SetLocalPosition(glm::vec3(0, 1, 0) * 0.1f * std::sin(t + std::numbers::pi_v<float>));
    progress = std::clamp(progress + deltaTime / duration, 0.0f, 1.0f);
    trough2->cementProgress = progress;
    if (cementCap != nullptr) cementCap->SetLocalPosition({0.0f, -0.2f * progress, 0.0f});
    EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_CEMENT, progress);
    PlayPouringFeedback();
    if (progress != 1.0f) return;
    Complete(EventNames::CEMENT_FULL);
}

void Cement::StopPouring() {
    SetTrigger("Stop");
    if (puffFX != nullptr) puffFX->Stop();
}

// Hides the whole object after the flight, 1.6 s with the delay, or at once when there is no bag
// to move.
void Cement::Depart() {
    SetTrigger("Idle");
    engine::Transform* bag = p0;
    if (bag == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // The bag is the phase's child: its tween ends with the phase.
    engine::TweenLocalPosition(*bag, glm::vec3(-2.0f, 0.5f, 0.0f), 1.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(0.1f)
        .OnComplete([this] { GetGameObject().SetActive(false); });
}
