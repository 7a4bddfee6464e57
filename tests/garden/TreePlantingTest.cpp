/*
 * Takes the planting phase through its stages: three digs make the hole, a choice sets the kind of
 * tree, a drag brings the sapling into the hole, and watering grows it until the phase completes.
 * The fixture wires the phase and its parts by hand under an inactive object, and Init sets it
 * going. Tree progress runs downward, from 1 for a sapling to 0 for a grown tree. Several tests
 * jump ahead by calling methods or emitting events directly; the last one plays the stages with a
 * simulated finger.
 */
#include <gtest/gtest.h>

#include "core/session/Land.h"
#include "garden/Shovel.h"
#include "garden/TileTree.h"
#include "garden/Tree.h"
#include "garden/TreeGuide.h"
#include "garden/WaterCan.h"
#include "input/TriggerDetectorPiece.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/DeformableMesh.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/store/SettingsStore.h"
#include "tests/garden/GardenScene.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectGameObject.h"

namespace garden_test {
namespace {

using MyUtilites::EventManager;
using Stage = TileTree::TypeStage;

// Also the point the fixture's camera looks at, so the hole is in the middle of the screen.
constexpr glm::vec3 kHole{0.0f, 0.0f, 0.5f};

// A box that one shape squashes flat: enough to watch a weight.
std::shared_ptr<const engine::BlendShapeMesh> Squash() {
    auto source = std::make_shared<engine::BlendShapeMesh>();
    source->base = engine::BoxMesh({0.4f, 0.4f, 0.4f});
    // A shape's target must match the base vertex for vertex, so it is a copy whose points are
    // only moved: weight 0 is the full box, 0.4 high, and weight 100 one 0.04 high.
    engine::Mesh flat = *source->base;
    std::vector<glm::vec3> vertices = flat.Vertices();
    for (glm::vec3& v : vertices)
        v.y *= 0.1f;
    flat.SetVertices(std::move(vertices));
    source->AddShapeTo("Squash", flat);
    return source;
}

engine::DeformableMesh& Deforming(engine::GameObject& object) {
    object.AddComponent<engine::MeshRenderer>();
    auto& mesh = object.AddComponent<engine::DeformableMesh>();
    mesh.SetSource(Squash());
    return mesh;
}

TriggerDetectorPiece& Area(engine::GameObject& object, float radius) {
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(radius);
    return object.AddComponent<TriggerDetectorPiece>();
}

// The dig: a short state that reports its end, as content's shovel animation does.
std::shared_ptr<const engine::AnimatorController> DigAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Dig", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorState idle;
    idle.name = "Idle";
    engine::AnimatorState dig;
    dig.name = "Dig";
    dig.duration = 0.3f;
    // The time is a share of the state's length, so the event comes at the end, 0.3 s into the
    // dig.
    dig.events = {{1.0f, "DigComplete"}};
    controller->states = {idle, dig};
    engine::AnimatorTransition start;
    start.from = "Idle";
    start.to = "Dig";
    start.conditions = {{"Dig", engine::AnimatorConditionMode::If}};
    engine::AnimatorTransition back;
    back.from = "Dig";
    back.to = "Idle";
    // No condition is set, so the state is left after one full pass and the shovel can take
    // another trigger.
    back.exitTime = 1.0f;
    controller->transitions = {start, back};
    return controller;
}

class TreePlantingTest : public GardenScene {
protected:
    TreePlantingTest() {
        auto& plot = engine->CreateObject("Plot");
        land = &plot.AddComponent<Land>();
        land->_id = "land_test";
        auto& object = engine->CreateObject("Tree Phase", &plot.GetTransform());
        object.SetActive(false);
        phase = &object.AddComponent<TileTree>();
        // The choice is saved under the plot's id and this joined together: land_test and TREE
        // make land_testTREE.
        phase->_idSave = "TREE";

        cursor = &MakeCursor(object, 0.1f);
        // The tool has a radius of 0.1 and the hole's area 0.3, so contact needs 0.4; from here
        // the hole is 1.5 away.
        cursor->GetTransform().SetPosition({0, 0, -1});
        phase->_cursor = cursor;
        auto& shovelObject = engine->CreateObject("Shovel", &cursor->GetTransform());
        phase->_shovel = &shovelObject.AddComponent<Shovel>();
        phase->_shovelRender = &engine->CreateObject("Blade", &shovelObject.GetTransform());
        auto& canObject = engine->CreateObject("Can", &cursor->GetTransform());
        phase->_waterCan = &canObject.AddComponent<WaterCan>();
        phase->_waterCan->_emiter = &canObject.AddComponent<engine::ParticleEmitter>();
        phase->_waterCan->_emiter->Main().playOnEnable = false;

        auto& hole = engine->CreateObject("Hole", &object.GetTransform());
        hole.GetTransform().SetPosition(kHole);
        phase->_lawnSkinn = &Deforming(hole);
        phase->_lawnTrigger = &Area(hole, 0.3f);
        phase->_hillSkinn = &Deforming(engine->CreateObject("Heap", &object.GetTransform()));
        phase->_ui = &engine->CreateObject("Hint", &object.GetTransform());

        auto& treeObject = engine->CreateObject("Tree", &object.GetTransform());
        treeObject.GetTransform().SetPosition(kHole + glm::vec3(0.8f, 0.0f, 0.0f));
        tree = &treeObject.AddComponent<Tree>();
        tree->_colliderMoveDrag = &treeObject.AddComponent<engine::BoxCollider>();
        tree->_lenghtDragToComplete = 1.5f;
        tree->_targetMove = &hole.GetTransform();
        auto& trunk = engine->CreateObject("Sapling", &treeObject.GetTransform());
        tree->_skinMashRend = &Deforming(trunk);
        tree->_model = &trunk;
        auto& reach = engine->CreateObject("Reach", &treeObject.GetTransform());
        phase->_treeTrigger = &Area(reach, 0.3f);
        tree->_colliderTrigger = reach.GetComponent<engine::SphereCollider>();
        // The phase listens to this same sphere through _treeTrigger. It is off until the tree is
        // sent to the hole, so the can finds nothing to water before that.
        tree->_colliderTrigger->SetEnabled(false);
        phase->_tree = tree;

        auto& options = object.AddComponent<ItemSelectAssets>();
        // Choose(0) picks the first and Choose(1) the second; the tests expect the prefab's name
        // back as the model's name and as the saved setting.
        for (const char* name : {"Apple Tree", "Pine"}) {
            auto& item = options.Add<ItemSelectGameObject>();
            item._keyEvent = "SELECTED_TREE";
            item._prefGameObject = {name, [](engine::GameObject& root) { Deforming(root); }};
            phase->_dataSelect._items.push_back(&item);
        }
        journal = &engine->CreateObject("Journal").AddComponent<Journal>(
            std::vector<std::string>{"SHOW_SELECT_MENU"});
    }

public:
    void Completed(BuildPhase*) { ++completions; }

protected:
    // Begin leaves the clock alone, for the test in which Follow plays the first second itself;
    // Start waits it out.
    void Begin() { phase->Init(PhaseCallback::Bind(this, &TreePlantingTest::Completed)); }
    void Start() {
        Begin();
        Seconds(1.1f);  // the cursor starts after a second
    }
    // Emits the event named by the options' _keyEvent with the option itself as payload, so no
    // menu has to be open.
    void Choose(int option) {
        EventManager::EmitEvent("SELECTED_TREE",
                                *phase->_dataSelect._items[static_cast<size_t>(option)]);
    }
    void PutToolAt(const glm::vec3& at) {
        // Physics runs 50 steps a second, so 4 frames of 1/60 s, about 0.067 s, hold three steps
        // or so.
        cursor->GetTransform().SetPosition(at);
        Frames(4);  // a step to meet, another to stay
    }
    // Brings the phase to watering by hand.
    void PlantByHand() {
        Start();
        for (int dig = 0; dig < 3; ++dig)
            phase->AddProgressLawn();
        Choose(1);
        tree->MoveToTarget();
        Seconds(1.5f);
        // A failed ASSERT leaves only this helper, not the test that called it, so more failures
        // may follow from the caller.
        ASSERT_EQ(phase->Stage(), Stage::TREE_GROW);
    }

    Land* land = nullptr;
    TileTree* phase = nullptr;
    CustomGameCursor* cursor = nullptr;
    Tree* tree = nullptr;
    Journal* journal = nullptr;
    int completions = 0;
};

TEST_F(TreePlantingTest, ThreeDigsMakeTheHoleAndOfferTheTreesOnce) {
    Start();
    EXPECT_EQ(phase->Stage(), Stage::DIG_LAWN);
    EXPECT_FALSE(tree->GetGameObject().ActiveSelf());
    EXPECT_EQ(phase->TreeProgress(), 1.0f);  // an ungrown sapling
    PutToolAt(kHole);
    EXPECT_TRUE(phase->_shovel->Digging());
    EXPECT_FALSE(phase->_ui->ActiveSelf());
    Frames(5);  // staying in the hole while it digs asks for no second dig
    // No animator is set in this test, so the end of the dig is reported by hand.
    phase->_shovel->DigComplete();
    // Each dig adds 33.4, not 33.3: three make 100.2, which reaches the full 100, where 99.9 would
    // stop short. LawnProgress() is then exactly 1, so the excess is cut off.
    EXPECT_FLOAT_EQ(phase->_lawnSkinn->GetBlendShapeWeight(0), 33.4f);
    Frames(2);
    phase->_shovel->DigComplete();
    EXPECT_FLOAT_EQ(phase->_lawnSkinn->GetBlendShapeWeight(0), 66.8f);
    EXPECT_FLOAT_EQ(phase->HillProgress(), 0.668f);
    EXPECT_EQ(phase->Stage(), Stage::DIG_LAWN);
    EXPECT_EQ(journal->Count("SHOW_SELECT_MENU"), 0);
    Frames(2);
    phase->_shovel->DigComplete();
    EXPECT_EQ(phase->Stage(), Stage::SELECT);
    EXPECT_EQ(journal->Count("SHOW_SELECT_MENU"), 1);
    EXPECT_EQ(phase->LawnProgress(), 1.0f);
    Seconds(0.5f);
    EXPECT_FALSE(phase->_shovel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tree->GetGameObject().ActiveSelf());
}

TEST_F(TreePlantingTest, AChoiceCountsOnlyWhileChoosingAndIsSavedWithThePlot) {
    Start();
    Choose(0);
    EXPECT_EQ(phase->Stage(), Stage::DIG_LAWN);
    EXPECT_EQ(tree->_model->Name(), "Sapling");
    for (int dig = 0; dig < 3; ++dig)
        phase->AddProgressLawn();
    Choose(1);
    EXPECT_EQ(phase->Stage(), Stage::TREE_DOWN);
    EXPECT_EQ(tree->_model->Name(), "Pine");
    // The chosen model brings a mesh of its own, which has to be given the sapling's weight.
    EXPECT_EQ(tree->SkinMashRend()->GetBlendShapeWeight(0), 100.0f);  // a sapling
    EXPECT_TRUE(tree->_colliderMoveDrag->Enabled());
    EXPECT_EQ(platform::Settings().GetString("land_testTREE"), "Pine");
    Choose(0);
    EXPECT_EQ(phase->Stage(), Stage::TREE_DOWN);
    EXPECT_EQ(platform::Settings().GetString("land_testTREE"), "Pine");
}

TEST_F(TreePlantingTest, DraggingUpTakesBackWhatDraggingDownGave) {
    Start();
    for (int dig = 0; dig < 3; ++dig)
        phase->AddProgressLawn();
    Choose(0);
    Frames(1);
    engine::Input& input = engine->GetInput();
    // The press must land on the tree's drag collider, so the middle of its box is projected to
    // the screen.
    const glm::vec2 grab(engine->Cameras().MainCamera()->WorldToScreenPoint(
        tree->_colliderMoveDrag->WorldBounds().Center()));
    input.QueuePointerDown(grab);
    Frames(1);
    ASSERT_TRUE(tree->Dragging());
    input.QueuePointerMove(grab + glm::vec2(0, 60));
    Frames(1);
    input.QueuePointerMove(grab);
    Frames(1);
    // Up 60 and down 60 cancel out, so the length is a signed sum. A sum of distances, or one
    // stopped at zero on the way up, would leave something here.
    EXPECT_NEAR(tree->DragLength(), 0.0f, 1e-5f);
    for (float down = 20; down <= 180; down += 20) {
        input.QueuePointerMove(grab - glm::vec2(0, down));
        Frames(1);
    }
    EXPECT_FALSE(tree->_colliderMoveDrag->Enabled());  // long enough: into the hole
    EXPECT_TRUE(tree->_colliderTrigger->Enabled());
    Seconds(1.1f);
    EXPECT_EQ(phase->Stage(), Stage::TREE_GROW);
    EXPECT_NEAR(glm::distance(tree->GetTransform().Position(), kHole), 0.0f, 1e-4f);
}

TEST_F(TreePlantingTest, WaterGrowsTheTreeOnlyWhileHeldOverIt) {
    PlantByHand();
    engine::Input& input = engine->GetInput();
    PutToolAt(kHole);
    EXPECT_TRUE(phase->_waterCan->WaterFall());
    Frames(10);
    EXPECT_EQ(phase->TreeProgress(), 1.0f);  // not held: no growth
    // Pressing leaves the tool where it is; it adds the second condition, a held pointer, to the
    // contact that WaterFall() already reports.
    input.QueuePointerDown({500, 1000});
    Seconds(0.5f);  // 25 physics steps
    const float grown = phase->TreeProgress();
    // 0.25 in 25 steps is 0.01 a step; the tolerance allows three steps either way.
    EXPECT_NEAR(grown, 0.75f, 0.03f);
    EXPECT_FLOAT_EQ(phase->LawnProgress(), grown);  // the hole fills as the tree grows
    EXPECT_TRUE(phase->_waterCan->_emiter->IsEmitting());
    input.QueuePointerUp({500, 1000});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(phase->TreeProgress(), grown);
    EXPECT_FALSE(phase->_waterCan->_emiter->IsEmitting());
    input.QueuePointerDown({500, 1000});
    // Now the pointer is held but the tool is 2.5 away from the tree, so the contact is what's
    // lacking.
    PutToolAt({2, 0, -1});
    EXPECT_FALSE(phase->_waterCan->WaterFall());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(phase->TreeProgress(), grown);
}

TEST_F(TreePlantingTest, AFingerFollowingTheGuidePlantsTheTree) {
    auto& animator = phase->_shovel->GetGameObject().AddComponent<engine::Animator>();
    animator.SetController(DigAnimation());
    // Here the animation's own event calls DigComplete, so digging goes on without the test's
    // help.
    animator.BindEvent("DigComplete", *phase->_shovel, &Shovel::DigComplete);
    phase->_shovel->_animator = &animator;
    auto& guide = phase->GetGameObject().AddComponent<TreeGuide>();
    guide._holeAt = &phase->_lawnSkinn->GetTransform();
    Begin();
    // Follow stops at SELECT because the test itself makes the choice. The 20 s here and 30 s
    // below are limits for giving up, not expected times.
    const float dug = Follow(guide, 20.0f, [&] { return phase->Stage() == Stage::SELECT; });
    EXPECT_EQ(phase->Stage(), Stage::SELECT) << "after " << dug << " s";
    Choose(1);
    const float played = Follow(guide, 30.0f, [&] { return completions > 0; });
    EXPECT_EQ(completions, 1) << "stage " << static_cast<int>(phase->Stage()) << " after " << played
                              << " s";
    EXPECT_EQ(phase->TreeProgress(), 0.0f);
}

}  // namespace
}  // namespace garden_test
