#include "content/plot/TutorHints.h"

#include "content/models/Hand.h"
#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"
#include "ui/presentation/AnimationRotate.h"
#include "ui/presentation/TransformSoftChild.h"

namespace content {
namespace {

// The hand's press: in to the spot in a moment, held long enough for the ring to fill,
// drawn back up towards the viewer, and a breath before the next.
constexpr glm::vec3 kDrawnBack{0.0f, 0.2f, 0.24f};
constexpr float kPressSeconds = 0.3f;
constexpr float kHoldSeconds = 1.3f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kPauseSeconds = 0.45f;
constexpr float kRingAcross = 0.42f;
// Nearly lying down, the back of the hand to the camera above and in front, the finger
// pointing down the screen at the spot.
constexpr glm::vec3 kLean{70.0f, 0.0f, 0.0f};
// Degrees the stirring hand goes round per frame: once round in a second and a half.
constexpr float kStirDegreesPerFrame = 4.0f;

engine::GameObject& HintObject(engine::GameObject& parent, const char* name, const glm::vec3& at) {
    engine::GameObject& hint = models::Child(parent, name, at);
    // Square to the street, whichever way its prop is turned, so the hand reads the same
    // way everywhere.
    hint.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The picture, hidden until the hint shows it.
    models::Child(hint, "Picture").SetActive(false);
    return hint;
}

engine::GameObject& Picture(engine::GameObject& hint) {
    return hint.GetTransform().Children().front()->GetGameObject();
}

}  // namespace

engine::GameObject& PressAndHoldHint(engine::GameObject& parent, const char* name,
                                     const glm::vec3& at) {
    engine::GameObject& hint = HintObject(parent, name, at);
    engine::GameObject& picture = Picture(hint);
    engine::GameObject& ring = models::HintRing(picture, 0.04f);
    engine::Transform& ringAt = ring.GetTransform();
    ringAt.SetLocalScale(glm::vec3(0.0f));
    engine::GameObject& pressObject = models::Child(picture, "Press", kDrawnBack);
    engine::Transform& press = pressObject.GetTransform();
    models::Child(pressObject, "Lean").GetTransform().SetLocalEulerAngles(kLean);
    models::Hand(press.Children().back()->GetGameObject());

    hint.GetEngine()
        .Tweens()
        .CreateSequence(picture.GetHandle())
        .Append(engine::TweenLocalPosition(press, glm::vec3(0.0f), kPressSeconds)
                    .SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenLocalScale(ringAt, glm::vec3(kRingAcross), kHoldSeconds)
                    .SetEase(engine::Ease::OutSine))
        .Append(engine::TweenLocalPosition(press, kDrawnBack, kLiftSeconds)
                    .SetEase(engine::Ease::InQuad))
        .Join(engine::TweenLocalScale(ringAt, glm::vec3(0.0f), kLiftSeconds))
        .AppendInterval(kPauseSeconds)
        .SetLoops(engine::kEndlessLoops);
    return hint;
}

engine::GameObject& CirclingHint(engine::GameObject& parent, const char* name, const glm::vec3& at,
                                 float radius) {
    engine::GameObject& hint = HintObject(parent, name, at);
    engine::GameObject& picture = Picture(hint);
    models::HintRing(picture, 0.02f).GetTransform().SetLocalScale(glm::vec3(2.0f * radius));
    // Arrowheads on the ring's far and near sides, the way the hand goes round.
    for (const float side : {-1.0f, 1.0f}) {
        models::HintArrow(models::Child(picture, "Arrow", {0.0f, 0.0f, side * radius}))
            .GetTransform()
            .SetLocalEulerAngles({0.0f, 0.0f, side * -90.0f});
    }
    engine::GameObject& round = models::Child(picture, "Round");
    auto& spin = round.AddComponent<AnimationRotate>();
    spin._pivotRotate = {0.0f, 1.0f, 0.0f};
    spin._speedRotate = kStirDegreesPerFrame;
    engine::GameObject& onRing = models::Child(round, "On Ring", {radius, 0.0f, 0.0f});
    // The hand rides the point going round without turning with it, as a finger stirs.
    engine::GameObject& hand = models::Child(picture, "Hand");
    auto& follow = hand.AddComponent<TransformSoftChild>();
    follow._softParent = &onRing.GetTransform();
    models::Child(hand, "Lean").GetTransform().SetLocalEulerAngles(kLean);
    models::Hand(hand.GetTransform().Children().back()->GetGameObject());
    return hint;
}

}  // namespace content
