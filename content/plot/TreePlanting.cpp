#include "content/plot/TreePlanting.h"

#include <iterator>

#include "construction/interior/ConsumerLoad.h"
#include "content/models/GardenTools.h"
#include "content/models/Lawn.h"
#include "content/models/ModelKit.h"
#include "content/models/Trees.h"
#include "content/plot/GardenEffects.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/JobView.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/TutorHints.h"
#include "content/plot/Yard.h"
#include "core/phases/SwitcherObject.h"
#include "garden/Shovel.h"
#include "garden/TileTree.h"
#include "garden/Tree.h"
#include "garden/TreeGuide.h"
#include "garden/TreeHints.h"
#include "garden/TreeJobProgress.h"
#include "garden/WaterCan.h"
#include "input/CursorUnderFinger.h"
#include "input/CustomGameCursor.h"
#include "input/TriggerDetectorPiece.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/DeformableMesh.h"
#include "platform/engine/render/MeshShapes.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectGameObject.h"
#include "ui/tutor/TutorInputWait.h"

namespace content {
namespace {

// The chosen tree's key within the plot.
constexpr const char* kChosenTree = "TREE_CHOSEN";
// Where the sapling waits above its hole, and how far down the screen (in hundreds of
// pixels) the player drags it to lower it in where the view cannot tell (the drag is as
// long as the sapling's drop on screen).
constexpr glm::vec3 kSaplingWaits{0.0f, 0.9f, 0.0f};
constexpr float kDragToPlant = 1.2f;
// The tools wait beside the hole, towards the camera.
constexpr glm::vec3 kToolsWait{1.1f, models::kLawnHeight, -0.5f};
constexpr float kToolRoom = 1.6f;
// What the view takes in round the hole: the heap on one side, the tools waiting on the
// other, the grown tree's crown. It looks from the path, past the lawn, with the fence along
// the street beside the work rather than before it.
struct TreeJobFrame {
    glm::vec3 middle{0.15f, 0.0f, -0.1f};
    JobFrame frame{.halfSize = {1.4f, 1.0f}, .height = 2.8f, .yaw = 90.0f, .pitch = 45.0f};

    JobFrame At(const glm::vec3& hole) const {
        JobFrame placed = frame;
        placed.centre = hole + middle;
        return placed;
    }
};
constexpr TreeJobFrame kTreeJob{};
// The soil a dig throws up.
constexpr engine::Color kSoil{0.45f, 0.32f, 0.22f, 1.0f};
// Screen heights a second a finger slides a tool.
constexpr float kFingerSpeed = 0.4f;

// One row of the menu. Choices loops over the table of these, so a new row there is all a further
// tree needs, as long as its kind has a template.
struct TreeOption {
    models::TreeKind kind;
    const char* icon;
};
// Each tree shows in the menu in its crown's colour.
constexpr TreeOption kOptions[] = {{models::TreeKind::Apple, "swatch#5db84c"},
                                   {models::TreeKind::Pine, "swatch#2f7d4f"},
                                   {models::TreeKind::Blossom, "swatch#f6b3c8"},
                                   {models::TreeKind::Birch, "swatch#b5d46a"}};

// Puts a trigger sphere and its detector on the same object, with the centre in that object's own
// space. Only the detector is returned; a caller that needs the sphere too has to look it up on
// the object, as Sapling does.
TriggerDetectorPiece& Area(engine::GameObject& object, float radius, const glm::vec3& centre = {}) {
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(radius);
    sphere.SetCenter(centre);
    return object.AddComponent<TriggerDetectorPiece>();
}

// The spade and the can under one cursor, their working ends on the cursor's point.
void Tools(TileTree& phase) {
    engine::Engine& engine = phase.GetEngine();
    engine::GameObject& object = engine.CreateObject("Garden Tools", &phase.GetTransform());
    object.GetTransform().SetLocalPosition(kToolsWait);
    object.AddComponent<engine::Rigidbody>();
    auto& tip = object.AddComponent<engine::SphereCollider>();
    tip.SetIsTrigger(true);
    tip.SetRadius(0.12f);
    auto& cursor = object.AddComponent<CustomGameCursor>();
    // The spade and the can stay under the finger that steers them.
    object.AddComponent<CursorUnderFinger>();
    cursor._anchorBoundsMouseController = &phase.GetTransform();
    cursor._boundsMouseController = {kToolRoom, 0.0f, kToolRoom};
    phase._cursor = &cursor;

    engine::GameObject& shovelObject = models::Child(object, "Shovel");
    const models::ShovelParts spade = models::Shovel(shovelObject);
    // Leaning a little towards the camera, so its blade reads.
    spade.root->GetTransform().SetLocalEulerAngles({-15.0f, 20.0f, 0.0f});
    auto& shovel = shovelObject.AddComponent<Shovel>();
    auto& dig = shovelObject.AddComponent<engine::Animator>();
    dig.SetController(effects::SpadeDig("Shovel View/Dig"));
    dig.BindEvent("DigComplete", shovel, &Shovel::DigComplete);
    shovel._animator = &dig;
    phase._shovel = &shovel;
    phase._shovelRender = spade.root;

    // The can stands off to the side and above, its rose over the cursor's point.
    engine::GameObject& canObject = models::Child(object, "Water Can", {-0.36f, 0.55f, 0.0f});
    const models::WaterCanParts can = models::WaterCan(canObject);
    auto& waterCan = canObject.AddComponent<WaterCan>();
    auto& pour = canObject.AddComponent<engine::Animator>();
    pour.SetController(effects::CanPouring("Water Can View/Tip"));
    waterCan._animator = &pour;
    can.rose->GetTransform().LookAt(can.rose->GetTransform().Position() +
                                    glm::vec3(0.3f, -1.0f, 0.0f));
    waterCan._emiter = &effects::WaterDrops(can.rose->GetTransform());
    phase._waterCan = &waterCan;
    phase._waterCanRender = can.root;
}

void Sapling(TileTree& phase, engine::Transform& hole) {
    engine::GameObject& object = PlacedChild(phase.GetGameObject(), "Sapling", kSaplingWaits);
    auto& tree = object.AddComponent<Tree>();
    auto& grab = object.AddComponent<engine::BoxCollider>();
    grab.SetSize({0.7f, 1.0f, 0.7f});
    grab.SetCenter({0.0f, 0.4f, 0.0f});
    tree._colliderMoveDrag = &grab;
    tree._lenghtDragToComplete = kDragToPlant;
    tree._dragAsSeen = true;
    tree._targetMove = &hole;
    tree._model = &phase.GetEngine().Instantiate(models::TreeTemplate(models::TreeKind::Apple),
                                                 &object.GetTransform());
    tree._skinMashRend = tree._model->GetComponent<engine::DeformableMesh>();
    engine::GameObject& reach = PlacedChild(object, "Reach", {});
    phase._treeTrigger = &Area(reach, 0.4f, {0.0f, 0.2f, 0.0f});
    tree._colliderTrigger = reach.GetComponent<engine::SphereCollider>();
    tree._colliderTrigger->SetEnabled(false);
    phase._tree = &tree;
}

void Choices(TileTree& phase) {
    auto& assets = phase.GetGameObject().AddComponent<ItemSelectAssets>();
    phase._dataSelect._caption = "The tree you plant beside the house";
    for (const TreeOption& option : kOptions) {
        auto& item = assets.Add<ItemSelectGameObject>();
        item._keyEvent = "SELECTED_TREE";
        item._iconPreview = option.icon;
        item._prefGameObject = models::TreeTemplate(option.kind);
        phase._dataSelect._items.push_back(&item);
    }
}

// "Dig here": a bright ring round the hole until the spade first bites.
engine::GameObject& DigHint(engine::GameObject& parent) {
    // Raised slightly off the lawn, as two surfaces at the same height would flicker through each
    // other.
    engine::GameObject& ring =
        models::Child(parent, "Dig Hint", {0.0f, models::kLawnHeight + 0.02f, 0.0f});
    const auto& materials = models::ModelCache::Of(parent.GetEngine()).GetMaterials();
    models::Draw(ring,
                 models::ModelCache::Of(parent.GetEngine())
                     .Mesh("Dig Hint", [] { return engine::TorusMesh(0.5f, 0.035f, 32, 6); }),
                 materials.plasticYellow)
        .SetCastShadows(false);
    return ring;
}

// A hand for each step, beside the hole: it brings the spade to the hole, draws the sapling
// down into it, brings the can over it.
void Hints(TileTree& phase) {
    engine::GameObject& object = phase.GetGameObject();
    engine::GameObject& hints = PlacedChild(object, "Tree Hints", glm::vec3(0.0f));
    const std::vector<glm::vec3> toTheHole{kToolsWait, glm::vec3(0.0f, kToolsWait.y, 0.0f)};
    auto& steps = object.AddComponent<TreeHints>();
    steps._dig = &DragHint(hints, "Dig Hint", glm::vec3(0.0f), toTheHole);
    steps._plant =
        &DragHint(hints, "Plant Hint", kSaplingWaits, {{0.0f, 0.5f, 0.0f}, {0.0f, -0.4f, 0.0f}});
    steps._water = &DragHint(hints, "Water Hint", glm::vec3(0.0f), toTheHole);
    for (engine::GameObject* hint : {steps._dig, steps._plant, steps._water}) {
        AddHint<TutorInputWait>(*hint, false, true, false);
        hint->SetActive(false);
    }
    phase._disableAfteComplete.push_back(&hints);
}

// On a restored plot: the tree chosen then, grown, in its hole.
void RestoredTree(PlotBuilder& build, TileTree& phase, const glm::vec3& holeAt) {
    engine::GameObject& planted = build.Prop("Planted Tree", holeAt);
    build.GetEngine().Instantiate(models::TreeTemplate(models::TreeKind::Apple),
                                  &planted.GetTransform());
    // The same key as the phase's _idSave, which is how the prop finds the tree that was chosen;
    // the two have to change together.
    planted.AddComponent<ConsumerLoad>()._idSave = kChosenTree;
    // Hidden during play, or a grown tree would stand in the hole while the player is still
    // digging it. The switcher below lists it among the objects to enable.
    planted.SetActive(false);
    phase.GetGameObject().AddComponent<SwitcherObject>()._objectsToEnable = {&planted};
}

// One hole for each variant, in plot space, in the order of the variants.
constexpr glm::vec3 kTreeHoles[] = {{3.6f, 0.0f, -4.0f}, {1.6f, 0.0f, -4.0f}, {3.7f, 0.0f, -3.95f}};

}  // namespace

// Variants past the end of the table start again from its beginning: variant 4 gives 4 % 3 = 1,
// the hole at x = 1.6. The cast makes the index unsigned, so it stays inside the table for any
// int.
glm::vec3 TreeHoleOfPlot(int variant) {
    return kTreeHoles[static_cast<size_t>(variant) % std::size(kTreeHoles)];
}

TileTree& TreePlanting(PlotBuilder& build, const glm::vec3& holeAt) {
    auto& phase =
        build.AddPhase<TileTree>(build.PhasesRoot(), {.name = "Tree",
                                                      .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                      .saveKey = "TREE",
                                                      .eventId = TypeEventID::TREE});
    engine::GameObject& object = phase.GetGameObject();
    object.GetTransform().SetLocalPosition(holeAt);
    phase._idSave = kChosenTree;
    phase._showPopup = true;

    engine::GameObject& hole = PlacedChild(object, "Hole", {});
    models::Hole(hole);
    phase._lawnSkinn = hole.GetComponent<engine::DeformableMesh>();
    phase._lawnTrigger = &Area(hole, 0.3f);
    engine::GameObject& heap = PlacedChild(object, "Soil Heap", {-0.8f, 0.0f, 0.3f});
    models::SoilHeap(heap);
    phase._hillSkinn = heap.GetComponent<engine::DeformableMesh>();
    phase._hillTrigger = &Area(heap, 0.3f);
    phase._ui = &DigHint(object);

    Tools(phase);
    Sapling(phase, hole.GetTransform());
    Choices(phase);
    RestoredTree(build, phase, holeAt);

    phase._camera = &JobView(build, "Tree View", kTreeJob.At(holeAt));
    auto& guide = object.AddComponent<TreeGuide>();
    guide._holeAt = &hole.GetTransform();
    guide._steering._speed = kFingerSpeed;

    object.AddComponent<TreeJobProgress>();
    AddHitFeedback(object, kSoil, SoundEvents::PUTT_KNIFE_GET);
    Hints(phase);
    return phase;
}

Job TreeJob() {
    return {.name = "tree",
            .build =
                [](PlotSoFar& plot) {
                    TileTree& tree = TreePlanting(plot.build, TreeHoleOfPlot(plot.variant));
                    plot.phases.push_back(&tree);
                    FinishedYard(plot.build, YardOfPlot(plot.variant), tree,
                                 {plot.site.spoil, plot.site.stakes}, plot.laid);
                },
            .needs =
                [] {
                    JobNeeds needs;
                    for (const models::TreeKind kind : models::kTreeKinds)
                        needs.catalogue.push_back(models::TreeTemplate(kind));
                    return needs;
                }};
}

}  // namespace content
