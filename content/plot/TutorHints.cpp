#include "content/plot/TutorHints.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/models/Hand.h"
#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTweens.h"
#include "ui/presentation/AnimationRotate.h"
#include "ui/presentation/PlayWhileShown.h"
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
// A dragging hand slides at an easy finger's pace, whatever the stroke's length.
constexpr float kSlideMetresPerSecond = 0.7f;
// The arrowheads along a stroke: one every this many metres, at least one a leg.
constexpr float kArrowStep = 0.35f;
// A tap: down and up quickly, twice, then a rest.
constexpr float kTapSeconds = 0.14f;
constexpr float kTapRestSeconds = 0.8f;
constexpr float kTapRingAcross = 0.3f;

engine::GameObject& HintObject(engine::GameObject& parent, const char* name, const glm::vec3& at,
                               const glm::vec3& start = glm::vec3(0.0f)) {
    engine::GameObject& hint = models::Child(parent, name, at);
    hint.AddComponent<HintStart>()._local = start;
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

// A hand on the picture, drawn back from `at`, leaning the way every hint's hand leans; the
// transform to move it by (its fingertip is on its origin).
engine::Transform& LeaningHand(engine::GameObject& picture, const glm::vec3& at) {
    engine::GameObject& press = models::Child(picture, "Press", at + kDrawnBack);
    engine::GameObject& lean = models::Child(press, "Lean");
    lean.GetTransform().SetLocalEulerAngles(kLean);
    models::Hand(lean);
    return press.GetTransform();
}

// Arrowheads along the leg from `from` to `to`, pointing the way it goes.
void ArrowsAlong(engine::GameObject& picture, const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 leg = to - from;
    const float length = glm::length(leg);
    if (length <= 0.0f) return;
    const glm::quat along(glm::vec3(0.0f, 1.0f, 0.0f), leg / length);
    const int count = std::max(1, static_cast<int>(length / kArrowStep));
    for (int i = 0; i < count; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        models::HintArrow(models::Child(picture, "Arrow", from + at * leg))
            .GetTransform()
            .SetLocalRotation(along);
    }
}

}  // namespace

glm::vec3 HintStart::WorldPoint() const {
    return GetTransform().TransformPoint(_local);
}

engine::GameObject& PressAndHoldHint(engine::GameObject& parent, const char* name,
                                     const glm::vec3& at) {
    engine::GameObject& hint = HintObject(parent, name, at);
    engine::GameObject& picture = Picture(hint);
    engine::GameObject& ring = models::HintRing(picture, 0.04f);
    engine::Transform& ringAt = ring.GetTransform();
    ringAt.SetLocalScale(glm::vec3(0.0f));
    engine::Transform& press = LeaningHand(picture, glm::vec3(0.0f));

    picture.AddComponent<PlayWhileShown>().SetTween(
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
            .SetLoops(engine::kEndlessLoops));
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

engine::GameObject& DragHint(engine::GameObject& parent, const char* name, const glm::vec3& at,
                             const std::vector<glm::vec3>& path) {
    const glm::vec3 start = path.empty() ? glm::vec3(0.0f) : path.front();
    engine::GameObject& hint = HintObject(parent, name, at, start);
    engine::GameObject& picture = Picture(hint);
    engine::Transform& press = LeaningHand(picture, start);
    engine::Sequence stroke = hint.GetEngine()
                                  .Tweens()
                                  .CreateSequence(picture.GetHandle())
                                  .Append(engine::TweenLocalPosition(press, start, kPressSeconds)
                                              .SetEase(engine::Ease::OutQuad));
    for (std::size_t i = 1; i < path.size(); ++i) {
        ArrowsAlong(picture, path[i - 1], path[i]);
        const float seconds = glm::length(path[i] - path[i - 1]) / kSlideMetresPerSecond;
        stroke.Append(engine::TweenLocalPosition(press, path[i], seconds)
                          .SetEase(i == 1 ? engine::Ease::InSine : engine::Ease::Linear));
    }
    const glm::vec3 end = path.empty() ? start : path.back();
    stroke
        .Append(engine::TweenLocalPosition(press, end + kDrawnBack, kLiftSeconds)
                    .SetEase(engine::Ease::InQuad))
        .AppendInterval(kPauseSeconds)
        // Back to the start of the stroke unseen: the hand is up and away.
        .Append(engine::TweenLocalPosition(press, start + kDrawnBack, 0.0f))
        .SetLoops(engine::kEndlessLoops);
    picture.AddComponent<PlayWhileShown>().SetTween(stroke);
    return hint;
}

engine::GameObject& TapHint(engine::GameObject& parent, const char* name, const glm::vec3& at) {
    engine::GameObject& hint = HintObject(parent, name, at);
    engine::GameObject& picture = Picture(hint);
    engine::Transform& ringAt = models::HintRing(picture, 0.03f).GetTransform();
    ringAt.SetLocalScale(glm::vec3(0.0f));
    engine::Transform& press = LeaningHand(picture, glm::vec3(0.0f));
    engine::Sequence taps = hint.GetEngine().Tweens().CreateSequence(picture.GetHandle());
    for (int tap = 0; tap < 2; ++tap) {
        taps.Append(engine::TweenLocalPosition(press, glm::vec3(0.0f), kTapSeconds)
                        .SetEase(engine::Ease::OutQuad))
            .Append(engine::TweenLocalScale(ringAt, glm::vec3(kTapRingAcross), kTapSeconds)
                        .SetEase(engine::Ease::OutBack))
            .Append(engine::TweenLocalPosition(press, 0.5f * kDrawnBack, kTapSeconds)
                        .SetEase(engine::Ease::InQuad))
            .Join(engine::TweenLocalScale(ringAt, glm::vec3(0.0f), kTapSeconds));
    }
    taps.Append(engine::TweenLocalPosition(press, kDrawnBack, kTapSeconds))
        .AppendInterval(kTapRestSeconds)
        .SetLoops(engine::kEndlessLoops);
    picture.AddComponent<PlayWhileShown>().SetTween(taps);
    return hint;
}

}  // namespace content
