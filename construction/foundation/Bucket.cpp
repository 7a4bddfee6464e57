#include "construction/foundation/Bucket.h"

#include <algorithm>

#include "construction/foundation/Floating.h"
#include "construction/foundation/Trough2.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/tween/TransformTweens.h"

using MyUtilites::EventManager;

namespace {

// Tilt at which the bucket is empty.
constexpr float kFullTilt = 82.0f;
// Degrees per second of tipping back, and of catching up with an earlier tilt.
constexpr float kReturnSpeed = 150.0f;

}  // namespace

void Bucket::Start() {
    FindTutor();
    PoseWater();
}

void Bucket::OnPointerDown() {
    if (!TakeTrough()) return;
    CallIn([this] { isActive = true; });
    if (isActive) isPlay = true;
}

void Bucket::Update() {
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    if (!isCompleate && OwnsTrough()) {
        if (isPlay) {
            Pour(deltaTime);
        } else {
            angl = std::max(angl - kReturnSpeed * deltaTime, 0.0f);
        }
    }
    PoseWater();
    if (floating != nullptr) floating->intensity = floatingIntensity;
}

void Bucket::Pour(float deltaTime) {
    StartProgressOnce();
    if (angl > anglOld && (steamFX == nullptr || !steamFX->IsPlaying())) {
        if (steamFX != nullptr) steamFX->Play();
        trough2->Boiling(0.7f, 20.0f);
    }
    if (angl < kFullTilt) {
        if (angl < anglOld) {
            // Tipping back to where the water was left: no water flows until then.
            angl = std::min(angl + kReturnSpeed * deltaTime, anglOld);
            return;
        }
        angl += kFullTilt / duration * deltaTime;
        progress = std::clamp(angl / kFullTilt, 0.0f, 1.0f);
        PlayPouringFeedback();
        EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_WATER, progress);
        trough2->bucketProgress = progress;
        return;
    }
    // The step that crossed the full tilt reported 1, which the mixer waits for.
    Complete(EventNames::WATER_FULL);
}

void Bucket::PoseWater() {
    // Once full, the tilt is no longer written here, which leaves the pivot free for the rotation
    // tween in Depart.
    if (!isCompleate) {
        if (p1 != nullptr) p1->SetLocalEulerAngles({0.0f, 0.0f, angl});
        blend = std::clamp(angl / kFullTilt, 0.0f, 1.0f);
        if (level != nullptr) {
            // Resting height of the water when upright, lower the more was poured: 0 for an
            // untouched bucket, -0.24 after a mark of 41 degrees.
            const float empty = -0.48f * anglOld / kFullTilt;
            const float toCurve = std::clamp(1.0f - (anglOld - angl) / kFullTilt, 0.0f, 1.0f);
            // Blends from the resting height to the curve. With a mark of 41, tilt 0 gives toCurve
            // 0.5, halfway between the two; from tilt 41 upwards it is 1 and the curve alone
            // decides.
            const float height = empty + (emmiterHigh.Evaluate(blend) - empty) * toCurve;
            level->SetLocalPosition({0.0f, height, 0.0f});
        }
    }
    // Turned against the tilt of this frame, so that the surface stays level.
    if (level != nullptr && p1 != nullptr) {
        if (engine::Transform* holder = level->Parent())
            holder->SetLocalRotation(glm::inverse(p1->LocalRotation()));
    }
    if (innerBucket != nullptr && level != nullptr) {
        // Passes the world height of the surface, so it is read after the level and its holder
        // have been posed for this frame.
        if (engine::Material* material = innerBucket->GetMaterial())
            material->SetFloat("_High", level->Position().y);
    }
}

void Bucket::OnLetGo() {
    isPlay = false;
    anglOld = std::max(anglOld, angl);
}

void Bucket::StopPouring() {
    if (steamFX != nullptr) steamFX->Stop();
}

void Bucket::Depart() {
    engine::Transform* pivot = p1;
    if (pivot == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // The pivot is the phase's child: its tweens end with the phase.
    engine::TweenLocalRotation(*pivot, glm::quat(1, 0, 0, 0), 1.0f)
        .SetEase(engine::Ease::InOutQuad);
    // Starts halfway through the one-second turn and ends 2 seconds after the release, when the
    // bucket is switched off.
    engine::TweenLocalPosition(*pivot, glm::vec3(2.0f, 0.5f, 0.0f), 1.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(0.5f)
        .OnComplete([this] { GetGameObject().SetActive(false); });
}
