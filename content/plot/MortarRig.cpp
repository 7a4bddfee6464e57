#include "content/plot/MortarRig.h"

#include "construction/foundation/Bucket.h"
#include "construction/foundation/Cement.h"
#include "construction/foundation/Floating.h"
#include "construction/foundation/Mixer.h"
#include "construction/foundation/MixerGuide.h"
#include "construction/foundation/PouringPropGuide.h"
#include "construction/foundation/Trough2.h"
#include "content/Sound.h"
#include "content/models/Bucket.h"
#include "content/models/CementBag.h"
#include "content/models/DrillMixer.h"
#include "content/models/Trough.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/RigEffects.h"
#include "content/plot/TutorHints.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "ui/tutor/TutorMixer.h"
#include "ui/tutor/TutorPourHint.h"

namespace content {
namespace {

// Where a pouring prop pours from: beside the trough's rim, raised so that its mouth tips
// over it, turned so that it pours towards the trough (the props pour towards their -x).
engine::GameObject& PourSpot(engine::GameObject& rig, const char* name, const glm::vec3& at,
                             float yaw) {
    return PlacedChild(rig, name, at, {0.0f, yaw, 0.0f});
}

// One of the trough's props: a phase of its own, the trough's next sub-phase, with the
// point its progress bar goes over.
template <class Prop>
Prop& AddProp(Trough2& trough, engine::GameObject& root, TypeEventID eventId,
              engine::Transform* progressPoint) {
    auto& prop = root.AddComponent<Prop>();
    prop._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
    prop._eventAnalitycsID = eventId;
    prop.trough2 = &trough;
    prop._pointProgressBar = progressPoint;
    trough._nodes.push_back(&prop);
    return prop;
}

// A prop that pours into the trough. It waits on the ground in front of its spot, turned a
// little, until its first press brings it (its root) to the spot, bobbing from then on.
template <class Prop>
Prop& AddPouringProp(Trough2& trough, engine::GameObject& root, engine::Transform& floating,
                     TypeEventID eventId, engine::Transform* progressPoint,
                     const glm::vec3& waiting, float waitingYaw) {
    root.GetTransform().SetLocalPosition(waiting);
    root.GetTransform().SetLocalEulerAngles({0.0f, waitingYaw, 0.0f});
    auto& prop = AddProp<Prop>(trough, root, eventId, progressPoint);
    root.AddComponent<PouringPropGuide<Prop>>();
    prop.rootAnim = &root.GetTransform();
    prop.floating = &floating.GetGameObject().AddComponent<Floating>();
    return prop;
}

void AddBucket(Trough2& trough, engine::GameObject& rig) {
    engine::GameObject& spot = PourSpot(rig, "Bucket Spot", {0.95f, 0.55f, 0.0f}, 0.0f);
    const models::BucketParts parts = models::Bucket(spot);
    // Waiting in front of the trough's right end, on a phone's screen with its hint.
    auto& bucket = AddPouringProp<Bucket>(trough, *parts.root, *parts.floating, TypeEventID::WATER,
                                          parts.progressBarPoint, {-0.1f, -0.55f, -0.85f}, -30.0f);
    bucket.p1 = parts.p1;
    bucket.level = parts.level;
    bucket.innerBucket = parts.innerBucket;
    // The surface stays in the water as the mouth empties (see the model).
    bucket.emmiterHigh = engine::Curve::Linear(0.0f, -0.06f, 1.0f, -0.18f);
    bucket.steamFX = &effects::WaterStream(*parts.pourPoint);
    bucket._typeSound = SoundEvents::WATER_FLOATING;
    bucket._audioSource = &SoundSource(*parts.root);
    // Shown from the start beside the bag's (either may be poured first, and the bucket is
    // the rig's first step), armed again once the cement is in; any touch puts it away.
    AddHint<TutorWater>(PressAndHoldHint(*parts.root, "Water Hint", {0.0f, 0.37f, 0.0f}), true,
                        true, false);
}

void AddCementBag(Trough2& trough, engine::GameObject& rig) {
    engine::GameObject& spot = PourSpot(rig, "Cement Spot", {-0.95f, 0.5f, 0.0f}, 180.0f);
    const models::CementBagParts parts = models::CementBag(spot);
    // Waiting in front of the trough's left end (the spot is turned round).
    auto& cement = AddPouringProp<Cement>(trough, *parts.root, *parts.floating, TypeEventID::CEMENT,
                                          parts.progressBarPoint, {-0.1f, -0.5f, 0.85f}, 30.0f);
    cement.p0 = parts.p0;
    cement.cementCap = parts.cementCap;
    cement.puffFX = &effects::CementDust(*parts.dustPoint);
    cement._typeSound = SoundEvents::CEMENT_FLOATING;
    cement._audioSource = &SoundSource(*parts.root);
    // The bag arms it as soon as it is there, and the water in arms it again; any touch puts
    // it away.
    AddHint<TutorCement>(PressAndHoldHint(*parts.root, "Cement Hint", {0.0f, 0.5f, 0.0f}), true,
                         true, false);
    auto& animator = parts.root->AddComponent<engine::Animator>();
    animator.SetController(effects::CementBagTipping("Floating/Bag/Tilt"));
    cement.anim = &animator;
}

void AddMixer(Trough2& trough, engine::GameObject& rig) {
    const models::DrillMixerParts parts = models::DrillMixer(rig);
    parts.root->GetTransform().SetLocalPosition({0.1f, 0.06f, 0.05f});
    parts.root->GetTransform().SetLocalEulerAngles({0.0f, -20.0f, 8.0f});
    // Out of sight above the trough until it flies in.
    parts.p0->SetLocalPosition({0.0f, 2.5f, 0.0f});

    auto& mixer = AddProp<Mixer>(trough, *parts.root, TypeEventID::MIXER, parts.progressBarPoint);
    parts.root->AddComponent<MixerGuide>();
    mixer.p0 = parts.p0;
    mixer.p1 = parts.p1;
    mixer.particles_FX = &effects::MortarSplash(*parts.splashPoint);
    mixer._audiosSource = &SoundSource(*parts.root);
    // Holding anywhere mixes: the hand presses on the mortar in the trough.
    AddHint<TutorMixer>(PressAndHoldHint(*parts.root, "Mixer Hint", {-0.1f, 0.15f, -0.05f}), false,
                        false, true);
}

}  // namespace

Trough2& MortarRig(PlotBuilder& build, const glm::vec3& at) {
    auto& trough =
        build.AddPhase<Trough2>(build.PhasesRoot(), {.name = "Foundation",
                                                     .type = TypeCompleteBuildPhase::FULL,
                                                     .saveKey = "FOUNDATION",
                                                     .eventId = TypeEventID::FOUNDATION});
    engine::GameObject& rig = trough.GetGameObject();
    rig.GetTransform().SetLocalPosition(at);
    const models::TroughParts tub = models::Trough(rig);
    trough.cementHill = tub.cementHeap;
    AddBucket(trough, rig);
    AddCementBag(trough, rig);
    AddMixer(trough, rig);
    // A finished rig's props are put away, so that they hear no later plot's pouring.
    for (BuildPhase* prop : trough._nodes) {
        trough._disableAfteComplete.push_back(&prop->GetGameObject());
    }
    return trough;
}

}  // namespace content
