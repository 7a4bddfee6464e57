#include "construction/foundation/Mixer.h"

#include <algorithm>

#include "audio/AudioSourceComponent.h"
#include "audio/VibroEmiter.h"
#include "construction/foundation/Trough2.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/tween/TransformTweens.h"
#include "ui/popups/SmilePopup.h"

using MyUtilites::EventManager;

namespace {

// Keys are coded by their lower-case character.
constexpr engine::KeyCode kMixKey = 'a';
// Seconds of holding that mix the mortar.
constexpr float kMixSeconds = 3.0f;
// Degrees per second of the whisk.
constexpr float kWhiskSpeed = 500.0f;

}  // namespace

void Mixer::Awake() {
    // Invisible until its phase starts.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

// Undoes the zero scale set in Awake, so the object shows from here on, although the body flies in
// later.
void Mixer::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void Mixer::SolutionComplete() {
    EndPhaseWithThumbsUp();
}

void Mixer::OnEnable() {
    _subscriptions.Enable();
}

void Mixer::OnDisable() {
    _subscriptions.Disable();
}

void Mixer::OnWaterFull() {
    _waterFull = true;
    AnnounceWhenBothIn();
}

void Mixer::OnCementFull() {
    _cementFull = true;
    AnnounceWhenBothIn();
}

// The two events may come in either order; the first one to arrive finds the other flag unset and
// stops here.
void Mixer::AnnounceWhenBothIn() {
    if (!_waterFull || !_cementFull) return;
    EventManager::EmitEvent(EventNames::START_ANIMATION_MIXER);
    if (SmilePopup* popup = SmilePopup::Instance())
        popup->ShowPopupScreenPosition(0.75f, TypeSmile::COOL);
}

void Mixer::Update() {
    if (trough2 == nullptr) return;
    // Exact comparison works for the cement because Cement clamps its progress to 1. The flag
    // keeps the routine from starting again on every later frame.
    if (!isFlyArrive && trough2->cementProgress == 1.0f && trough2->bucketProgress == 1.0f) {
        isFlyArrive = true;
        StartRoutine(Arrive());
    }
    const engine::Input& input = GetEngine().GetInput();
    // Set again on each frame of holding, so a finger already down when isEnable turns true starts
    // mixing without a new press.
    if ((input.PointerHeld() || input.KeyHeld(kMixKey)) && isEnable && !isCompleate) isPlay = true;
    // A release before the end pauses with progress kept; the first one after it sends the mixer
    // away, once.
    if ((input.PointerReleased() || input.KeyReleased(kMixKey)) && isEnable) {
        if (!isCompleate) {
            isPlay = false;
            trough2->Boiling(0.0f, 20.0f);
            // The drill loops: it falls silent with the whisk.
            if (_audiosSource != nullptr) _audiosSource->StopSound();
        } else if (!isFlyDeparture) {
            isFlyDeparture = true;
            Depart();
        }
    }
    if (isPlay && !isCompleate) Mix(GetEngine().GetTime().DeltaTime());
}

// Input opens about 1.0 s after the start, while the body's tween, begun at 0.5 s, settles at
// about 1.4 s. The trough boils up with a splash for 0.1 s and then calms down.
engine::Routine Mixer::Arrive() {
    co_await engine::WaitForSeconds{0.5f};
    if (engine::Transform* body = p0) {
        engine::TweenLocalPosition(*body, glm::vec3(0.0f), 0.7f)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(0.2f);
    }
    co_await engine::WaitForSeconds{0.5f};
    isEnable = true;
    trough2->Boiling(1.0f, 40.0f);
    Splash();
    co_await engine::WaitForSeconds{0.1f};
    trough2->Boiling(0.0f, 10.0f);
}

void Mixer::Mix(float deltaTime) {
    if (progress == 0.0f) EventManager::EmitEvent(EventNames::ON_START_PROGRESS, *this);
    if (p1 != nullptr) p1->Rotate({0.0f, kWhiskSpeed * deltaTime, 0.0f});
    progress = std::min(progress + deltaTime / kMixSeconds, 1.0f);
    if (_audiosSource != nullptr && !_audiosSource->IsPlaying())
        _audiosSource->PlaySound(SoundEvents::MIXER);
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
    EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_SOLUTION, progress);
    trough2->mixerProgress = progress;
    trough2->Boiling(1.0f - 0.8f * progress, 20.0f);
    trough2->Boiling_Cement(1.0f - 0.8f * progress, 5.0f);
    if (trough2->cementHill != nullptr) {
        const float spread = 1.0f + 2.0f * progress;
        trough2->cementHill->GetTransform().SetLocalScale({spread, 1.0f, spread});
    }
    time_Cement += deltaTime;
    engine::RenderWorld::Of(GetEngine()).Globals().SetFloat("TimeCement", time_Cement);
    if (progress != 1.0f) return;
    isCompleate = true;
    if (_audiosSource != nullptr) _audiosSource->StopSound();
    EndPhaseWithThumbsUp();
}

// The splash waits 0.2 s, the same delay as the body's tween, so both start together. Without a
// body there is only the splash.
void Mixer::Depart() {
    GetEngine()
        .Tweens()
        .CreateSequence(HandleOf<Mixer>())
        .AppendInterval(0.2f)
        .AppendCallback([this] { Splash(); });
    engine::Transform* body = p0;
    if (body == nullptr) return;
    // Only the body is hidden: the phase's own object keeps running its delayed end.
    engine::TweenLocalPosition(*body, glm::vec3(0.0f, 2.0f, 0.0f), 1.0f)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(0.2f)
        .OnComplete([body] { body->GetGameObject().SetActive(false); });
}

void Mixer::Splash() {
    if (particles_FX == nullptr) return;
    // Drops particles left from an earlier burst, so the effect starts afresh.
    particles_FX->Clear();
    particles_FX->Play();
}
