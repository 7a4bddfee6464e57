#include "content/plot/TapMortarRig.h"

#include <string>

#include "construction/foundation/CementRoot.h"
#include "construction/foundation/MixerRoot.h"
#include "construction/foundation/ProgressAnimation.h"
#include "construction/foundation/TapRigGuide.h"
#include "construction/foundation/Trough.h"
#include "construction/foundation/WaterRoot.h"
#include "content/Sound.h"
#include "content/models/Bucket.h"
#include "content/models/CementBag.h"
#include "content/models/DrillMixer.h"
#include "content/models/Materials.h"
#include "content/models/ModelCache.h"
#include "content/models/ModelKit.h"
#include "content/models/Trough.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/RigEffects.h"
#include "content/plot/TutorHints.h"
#include "core/events/EventNames.h"
#include "core/phases/EventBuildPhase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "ui/tutor/TutorMixer.h"
#include "ui/tutor/TutorPourHint.h"

namespace content {
namespace {

// Progress a held finger adds each frame: about 1.4 s of pouring per source.
constexpr float kPourPerFrame = 0.012f;

engine::Transform& Spot(engine::GameObject& rig, const std::string& name, const glm::vec3& at,
                        const glm::vec3& euler) {
    return PlacedChild(rig, name, at, euler).GetTransform();
}

// A fill model on the trough's floor that its ProgressAnimation grows with one ingredient.
ProgressAnimation& Fill(Trough& trough, engine::Transform& floor, TypeComponentSolution type,
                        const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                        const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& object = trough.GetEngine().CreateObject(name, &floor);
    engine::MeshRenderer& renderer = models::Draw(object, mesh, material);
    // Its own height, whatever the mortar rigs of other plots set for every water body.
    renderer.PropertyBlock().SetFloat("High", mesh->LocalBounds().max.y);
    auto& fill = object.AddComponent<ProgressAnimation>();
    fill._type = type;
    trough._progressAnimations.push_back(&fill);
    return fill;
}

void AddFills(Trough& trough, const models::TroughParts& tub) {
    // The tub's own water and heap belong to the hands-on rig; this one grows fill models.
    tub.water->GetGameObject().SetActive(false);
    tub.cementHeap->GetGameObject().SetActive(false);
    models::ModelCache& cache = models::ModelCache::Of(trough.GetEngine());
    const models::Materials& materials = cache.GetMaterials();
    const auto& layer = cache.Mesh("Tap Trough Layer", [] {
        return engine::BoxMesh({1.24f, 0.06f, 0.74f});
    });
    const auto& mound =
        cache.Mesh("Tap Trough Mound", [] { return engine::SphereMesh(0.3f, 20, 10); });
    // The fills rise from the tub's inner floor.
    engine::Transform& floor = Spot(*tub.root, "Inner Floor", {0.0f, 0.06f, 0.0f}, {0, 0, 0});
    Fill(trough, floor, TypeComponentSolution::WATER, "Water Fill", layer, materials.water);
    Fill(trough, floor, TypeComponentSolution::CEMENT, "Cement Fill", mound,
         materials.cementPowder);
    Fill(trough, floor, TypeComponentSolution::SOLUTION, "Mortar Fill", layer, materials.mortar);
}

template <class Source>
Source& PourSource(engine::GameObject& root, const char* tiltPath, engine::Transform& pourPose,
                   engine::Transform& afterPose, SoundEvents sound) {
    auto& source = root.AddComponent<Source>();
    source._typeSound = sound;
    source._audioSource = &SoundSource(root);
    source._targetMove = &pourPose;
    source._targetPostRain = &afterPose;
    source._timeAnimationPre = 0.6f;
    source._timeAnimationPost = 0.7f;
    source._speedProgress = kPourPerFrame;
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(effects::PourSourceTipping(tiltPath));
    source._anim = &animator;
    return source;
}

MixerRoot& AddMixer(engine::GameObject& rig) {
    const models::DrillMixerParts parts = models::DrillMixer(rig);
    engine::Transform& drill = parts.root->GetTransform();
    drill.SetLocalPosition({1.15f, 0.0f, 0.55f});
    drill.SetLocalEulerAngles({0.0f, -30.0f, -12.0f});

    auto& mixer = parts.root->AddComponent<MixerRoot>();
    mixer._targetMove = &Spot(rig, "Mixer Over Trough", {0.0f, 0.08f, 0.0f}, {0, 0, 0});
    mixer._pointSmileShow = parts.progressBarPoint;
    mixer._timeMoveAnimation = 0.8f;
    mixer._timeScaleDown = 0.4f;
    // A finger 100 px from where it pressed moves the drill 0.2 m a frame and mixes about a
    // third of the mortar a second.
    mixer._senceDrag = 0.002f;
    mixer._speedProgress = 0.03f;
    mixer._maxDistanceMoveInBacket = 0.3f;
    mixer._audiosSource = &SoundSource(*parts.root);
    // Once it is over the trough: the finger must go round and round.
    AddHint<TutorMixer>(CirclingHint(*parts.root, "Stir Hint", {0.0f, 0.12f, 0.0f}, 0.24f), false,
                        false, true);
    auto& animator = parts.root->AddComponent<engine::Animator>();
    animator.SetController(effects::WhiskSpin("Body/Whisk"));
    animator.SetSpeed(0.0f);
    mixer._anim = &animator;
    return mixer;
}

}  // namespace

EventBuildPhase& TapMortarRig(PlotBuilder& build, const glm::vec3& at) {
    auto& phase = build.AddPhase<EventBuildPhase>(build.PhasesRoot(),
                                                  {.name = "Foundation",
                                                   .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                   .saveKey = "FOUNDATION",
                                                   .eventId = TypeEventID::FOUNDATION});
    phase._eventName = EventNames::SOLUTION_COMPLETE;
    phase._delayEndPhase = 1.2f;
    engine::GameObject& rig = phase.GetGameObject();
    rig.GetTransform().SetLocalPosition(at);

    const models::TroughParts tub = models::Trough(rig);
    auto& trough = tub.root->AddComponent<Trough>();
    AddFills(trough, tub);

    const models::BucketParts bucket = models::Bucket(rig);
    // The props wait in front of the trough's ends, on a phone's screen with their hints.
    bucket.root->GetTransform().SetLocalPosition({1.0f, 0.0f, -0.6f});
    auto& guide = rig.AddComponent<TapRigGuide>();
    guide._water = &PourSource<WaterRoot>(
        *bucket.root, "Floating/Pivot",
        Spot(rig, "Bucket Pour Pose", {0.95f, 0.55f, 0.0f}, {0, 0, 0}),
        Spot(rig, "Bucket Put Away", {1.9f, 0.0f, 0.8f}, {0, -40, 0}), SoundEvents::WATER_FLOATING);

    // Both pours are shown from the start, until the first touch.
    AddHint<TutorWater>(PressAndHoldHint(*bucket.root, "Water Hint", {0.0f, 0.37f, 0.0f}), true,
                        true, true);

    const models::CementBagParts bag = models::CementBag(rig);
    bag.root->GetTransform().SetLocalPosition({-1.0f, 0.0f, -0.6f});
    bag.root->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    guide._cement = &PourSource<CementRoot>(
        *bag.root, "Floating/Bag/Tilt",
        Spot(rig, "Bag Pour Pose", {-0.95f, 0.5f, 0.0f}, {0, 180, 0}),
        Spot(rig, "Bag Put Away", {-1.9f, 0.0f, 0.8f}, {0, 220, 0}), SoundEvents::CEMENT_FLOATING);

    AddHint<TutorCement>(PressAndHoldHint(*bag.root, "Cement Hint", {0.0f, 0.5f, 0.0f}), true, true,
                         true);

    // A finished rig's mixer is put away, so that it hears no later plot's pouring.
    guide._stirrer = &AddMixer(rig);
    phase._disableAfteComplete = {&guide._stirrer->GetGameObject()};
    return phase;
}

}  // namespace content
