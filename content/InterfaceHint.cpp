#include "content/InterfaceHint.h"

#include <glm/vec3.hpp>
#include <string>

#include "content/InterfaceKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/TweenRunner.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/presentation/PlayWhileShown.h"
#include "ui/tutor/TutorMenu.h"
#include "ui/tutor/TutorUITrigger.h"

namespace content {
namespace {

using namespace ui;

constexpr glm::vec2 kRingSize{260.0f, 260.0f};
constexpr glm::vec2 kHandSize{240.0f, 240.0f};
// The hand's picture has its fingertip at its top middle: its centre sits this far below
// and to the right of the spot it taps.
constexpr glm::vec2 kHandFromTip{40.0f, -105.0f};
// One tap: the hand presses in while the ring grows from the fingertip, lifts, then rests a
// moment; each loop starts again from the small ring.
constexpr float kPressSeconds = 0.25f;
constexpr float kLiftSeconds = 0.35f;
constexpr float kRestSeconds = 0.5f;
constexpr float kPressedScale = 0.85f;
constexpr float kRingStartScale = 0.3f;
constexpr engine::Color kRingColor{1.0f, 1.0f, 1.0f, 0.9f};

}  // namespace

void AddInterfaceHint(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset) {
    engine::GameObject& hint = Child(parent, kInterfaceHint);
    Stretch(hint);
    hint.AddComponent<TutorUITrigger>()._timeout = kInterfaceHintSeconds;
    auto& menu = hint.AddComponent<TutorMenu>();

    engine::GameObject& container = Child(hint, "InterfaceHintPicture");
    Stretch(container);
    engine::GameObject& ring = Child(container, "InterfaceHintRing");
    Place(ring, anchor, kRingSize, offset);
    Picture(ring, "hint_ring", kRingColor);
    engine::GameObject& hand = Child(container, kInterfaceHintHand);
    Place(hand, anchor, kHandSize, offset + kHandFromTip);
    Picture(hand, "hint_hand", kWhite);

    engine::Transform& ringAt = ring.GetTransform();
    engine::Transform& handAt = hand.GetTransform();
    ringAt.SetLocalScale(glm::vec3(kRingStartScale));
    container.AddComponent<PlayWhileShown>().SetTween(
        hint.GetEngine()
            .Tweens()
            .CreateSequence(container.GetHandle())
            .Append(engine::TweenLocalScale(handAt, glm::vec3(kPressedScale), kPressSeconds)
                        .SetEase(engine::Ease::OutQuad))
            .Join(engine::TweenLocalScale(ringAt, glm::vec3(1.0f), kPressSeconds + kLiftSeconds)
                      .SetEase(engine::Ease::OutSine))
            .Insert(kPressSeconds, engine::TweenLocalScale(handAt, glm::vec3(1.0f), kLiftSeconds)
                                       .SetEase(engine::Ease::OutBack))
            .AppendInterval(kRestSeconds)
            .SetLoops(engine::kEndlessLoops));
    container.SetActive(false);
    menu._container = &container;
}

}  // namespace content
