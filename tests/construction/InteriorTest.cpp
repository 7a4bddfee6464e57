/*
 * Exercises the interior phase from opening the house to placing the last piece, plus the layer
 * animations and saved looks around it. The fixture builds a plot, a house and three pieces; the
 * phase lifts the house away by layers, asks for a model where a piece has choices, hands the
 * piece to the cursor and lets it snap to its ghost. Requests and answers travel as events, with
 * Chooser replying for the menus. Wiring is done while the phase object is inactive, and Start
 * then sets it going. The AnimationLayersTest cases call the sequences directly on a bare engine.
 */
#include <gtest/gtest.h>

#include "construction/interior/AnimationSequenceUpDown.h"
#include "construction/interior/ConsumerLoad.h"
#include "construction/interior/Interior.h"
#include "construction/interior/InteriorGuide.h"
#include "construction/interior/ItemInterior.h"
#include "core/events/EventNames.h"
#include "core/session/GameConfig.h"
#include "core/session/Land.h"
#include "platform/store/SettingsStore.h"
#include "tests/construction/JobRig.h"
#include "ui/popups/DataSelect.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectGameObject.h"

namespace job_test {
namespace {

// Answers every choice request with the option it is told to take, as the menus would.
class Chooser : public engine::Component {
public:
    void OnEnable() override {
        for (const std::string_view name :
             {EventNames::SHOW_SELECT_POPUP, EventNames::SHOW_SELECT_MENU})
            EventManager::StartListening(name, MyUtilites::Listen(this, &Chooser::OnRequest));
    }
    void OnRequest(const Payload& payload) {
        const DataSelect* request = payload.As<DataSelect>();
        // Clamped so that a large take picks the last option. A request needs at least one item,
        // because size() - 1 wraps round on an empty list. With take at 1 the chair gets Chair
        // Blue and the sofa Sofa Grey.
        ItemSelect* option = request->Items()[std::min(take, request->Items().size() - 1)];
        pending = option;
    }
    // Emitted a frame later, as an overlay answers after its request.
    void Update() override {
        if (pending == nullptr) return;
        // Cleared before the emit, so a request raised by a listener during the emit is kept for
        // the next frame and not wiped afterwards.
        ItemSelect* option = std::exchange(pending, nullptr);
        EventManager::EmitEvent(option->KeyEvent(), *option);
    }
    size_t take = 1;
    ItemSelect* pending = nullptr;
};

// A plot "P1" with a two-storey box house, its roof, and an interior of three pieces: a lamp
// with no choice, a chair with two models and a sofa with three.
class InteriorTest : public JobRig {
protected:
    InteriorTest() {
        auto& config = engine->CreateObject("GameConfig").AddComponent<GameConfig>();
        config._transparentShadow = ghost;
        plot = &engine->CreateObject("Plot");
        plot->AddComponent<Land>()._id = "P1";
        options = &plot->AddComponent<ItemSelectAssets>();

        engine::GameObject& house = engine->CreateObject("House", &plot->GetTransform());
        // Each wall's x repeats its height, which leaves a record of home to compare with after
        // the animation. The heights form three layers, with two walls sharing 1.5.
        for (const float y : {0.5f, 1.5f, 1.5f, 3.0f})
            house_parts.push_back(
                &Box(house, "Wall", {y, y, 0}, glm::vec3(1.0f), solid).GetTransform());

        engine::GameObject& phase = engine->CreateObject("Interior", &plot->GetTransform());
        phase.SetActive(false);
        lift = &phase.AddComponent<AnimationSequenceUpDown>();
        lift->_objectsToAnimation = house_parts;
        // A stand-in hidden by a restored look is no part of the house.
        standIn = &Box(house, "Wall Stand-in", {0, 2.5f, 0}, glm::vec3(1.0f), solid);
        standIn->SetActive(false);
        lift->_objectsToAnimation.push_back(&standIn->GetTransform());
        lift->_startYOffsetBrick = 5.0f;
        lift->_timeAnimation = 0.4f;
        lift->_delayBetweenObjects = 0.1f;
        interior = &phase.AddComponent<Interior>();
        interior->_cursor = &MakeCursor<ToolMark>();
        // Puts the cursor 4 units short of the pieces along z, so a piece is not already at its
        // ghost when it is handed over.
        cursor->GetTransform().SetPosition({0, 0, -3});
        cursor->_sence = 0.01f;

        lamp = &Piece(phase, "Lamp", {-1, 0.2f, 1}, "");
        chair = &Piece(phase, "Chair", {0, 0.3f, 1}, "CHAIR");
        chair->_dataSelect = Choices({"Chair Red", "Chair Blue"});
        sofa = &Piece(phase, "Sofa", {1, 0.4f, 1}, "SOFA");
        sofa->_dataSelect = Choices({"Sofa Green", "Sofa Grey", "Sofa Pink"});
        chooser = &engine->CreateObject("Chooser").AddComponent<Chooser>();
        events->Listen({EventNames::SHOW_SELECT_POPUP, EventNames::SHOW_SELECT_MENU,
                        EventNames::SELECTED_INTERIOR});
    }

    class ToolMark : public engine::Component {};

    ItemInterior& Piece(engine::GameObject& parent, const char* name, const glm::vec3& at,
                        const char* idSave) {
        engine::GameObject& object = Box(parent, name, at, glm::vec3(0.4f), solid);
        auto& item = object.AddComponent<ItemInterior>();
        item._idSave = idSave;
        // The waits in the tests follow from these times: 0.4 s to snap home, then 0.2 s before
        // the next piece.
        item._timeAnimation = 0.4f;
        item._delayComplete = 0.2f;
        return item;
    }

    // A template per name, drawn with a mesh of its own, in the game's catalogue.
    DataSelect Choices(std::vector<std::string> names) {
        DataSelect request;
        for (const std::string& name : names) {
            auto& option = options->Add<ItemSelectGameObject>();
            option._keyEvent = EventNames::SELECTED_INTERIOR;
            auto mesh = engine::BoxMesh(glm::vec3(0.5f));
            mesh->SetName(name);
            // The builder shares ownership of its mesh but reaches solid through the fixture
            // pointer, so it must not run after the fixture is gone. The mesh name is what tests
            // use to recognise the chosen look.
            option._prefGameObject = {name, [this, mesh](engine::GameObject& root) {
                                          auto& renderer =
                                              root.AddComponent<engine::MeshRenderer>();
                                          renderer.SetSharedMesh(mesh);
                                          renderer.SetSharedMaterial(solid);
                                      }};
            GameConfig::Instance()->_objectCatalogue.push_back(option._prefGameObject);
            request._items.push_back(&option);
        }
        return request;
    }

    // Extra components must be added before this call. The single frame brings up the opening
    // state, with the ghosts out and the house still closed.
    void Start() {
        interior->Init(PhaseCallback::Bind(this, &InteriorTest::Completed));
        Frames(1);
    }
    void Completed(BuildPhase*) { ++completions; }
    std::string Stored(const std::string& key) const {
        return platform::Settings().HasKey(key) ? platform::Settings().GetString(key) : "";
    }

    engine::GameObject* plot = nullptr;
    ItemSelectAssets* options = nullptr;
    std::vector<engine::Transform*> house_parts;
    engine::GameObject* standIn = nullptr;
    AnimationSequenceUpDown* lift = nullptr;
    Interior* interior = nullptr;
    ItemInterior* lamp = nullptr;
    ItemInterior* chair = nullptr;
    ItemInterior* sofa = nullptr;
    Chooser* chooser = nullptr;
    int completions = 0;
};

TEST_F(InteriorTest, TheHouseOpensTopFirstAndThePiecesWaitBehindTheirGhosts) {
    Start();
    EXPECT_FALSE(lamp->GetGameObject().ActiveSelf());
    ASSERT_NE(lamp->Shadow().renderShadow, nullptr);
    EXPECT_EQ(lamp->Shadow().renderShadow->SharedMaterial(), ghost);
    EXPECT_EQ(lamp->Shadow().startPosition, glm::vec3(-1, 0.2f, 1));
    ASSERT_EQ(lift->LayersObjects().size(), 3u);
    EXPECT_EQ(lift->LayersObjects()[1].objs.size(), 2u);

    Seconds(2.0f);  // the closed house waits, then the roof goes first
    Seconds(0.05f);
    // About 0.05 s into the lift, less than the 0.1 s delay between layers: the roof has moved and
    // the lowest wall has not.
    EXPECT_GT(house_parts[3]->Position().y, 3.0f);
    EXPECT_EQ(house_parts[0]->Position().y, 0.5f);
    // A 0.4 s move with layers starting 0.1 s apart ends after about 0.6 s, so this 0.8 s wait
    // also leaves time for the lamp to be handed over.
    Seconds(0.4f + 0.3f + 0.1f);
    for (const engine::Transform* part : house_parts)
        EXPECT_FALSE(part->GetGameObject().ActiveSelf());
    // The lamp offers no choice: it goes straight onto the cursor, moved to its height.
    EXPECT_EQ(interior->CurrentActiveItem(), lamp);
    EXPECT_EQ(lamp->GetTransform().Parent(), &cursor->GetTransform());
    EXPECT_EQ(cursor->GetTransform().Position(), glm::vec3(0, 0.2f, -3));
    EXPECT_EQ(events->Count("SHOW_SELECT_POPUP") + events->Count("SHOW_SELECT_MENU"), 0);
}

TEST_F(InteriorTest, ACarriedPieceSnapsHomeEvenWhileTheFingerStillMovesIt) {
    Start();
    Seconds(3.5f);
    ASSERT_EQ(lamp->GetTransform().Parent(), &cursor->GetTransform());
    engine->GetInput().QueuePointerDown({500, 500});
    Frames(1);
    // The ghost is 4 m ahead and 1 m left: drag straight up the screen, past it.
    cursor->GetTransform().SetPosition({-1, 0.2f, 0.5f});
    // Twenty moves of 10 pixels, starting half a unit short of the ghost and with no release: the
    // lamp must leave the cursor while the pointer is still held.
    for (int i = 0; i < 20; ++i) {
        engine->GetInput().QueuePointerMove({500, 500 + 10.0f * static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_NE(lamp->GetTransform().Parent(), &cursor->GetTransform());
    Seconds(0.45f);
    EXPECT_LT(glm::distance(lamp->GetTransform().Position(), glm::vec3(-1, 0.2f, 1)), 1e-4f);
    EXPECT_FALSE(lamp->Shadow().renderShadow->GetGameObject().ActiveSelf());
    EXPECT_EQ(interior->CurrentActiveItem(), chair);  // the next piece came after the delay
}

TEST_F(InteriorTest, ChoicesAreAskedByTheirCountSavedPerPlotAndPlacedByTheGuide) {
    auto& guide = interior->GetGameObject().AddComponent<InteriorGuide>();
    Start();
    // Sixty seconds is only a ceiling: play stops at the first completion, and the assertion after
    // it tells a finished run from a timeout.
    PlayWith(guide, 60.0f, [&] { return completions > 0; });
    ASSERT_EQ(completions, 1);
    // Runs folds repeats of one name, so this checks the order of request and answer: a popup for
    // the chair's two options, then a menu for the sofa's three. The lamp adds nothing.
    EXPECT_EQ(events->Runs(), (std::vector<std::string>{"SHOW_SELECT_POPUP", "SELECTED_INTERIOR",
                                                        "SHOW_SELECT_MENU", "SELECTED_INTERIOR"}));
    // The key is the plot's id followed by the piece's _idSave: P1 and CHAIR give P1CHAIR.
    EXPECT_EQ(Stored("P1CHAIR"), "Chair Blue");
    EXPECT_EQ(Stored("P1SOFA"), "Sofa Grey");
    EXPECT_EQ(chair->GetComponent<engine::MeshRenderer>()->SharedMesh()->Name(), "Chair Blue");
    // Each piece is home in its chosen look, and the house is back as it was.
    for (const ItemInterior* item : {lamp, chair, sofa}) {
        EXPECT_TRUE(item->GetGameObject().ActiveInHierarchy());
        EXPECT_LT(glm::distance(item->GetTransform().Position(), item->Shadow().startPosition),
                  1e-4f);
    }
    EXPECT_EQ(chair->Shadow().renderShadow->SharedMesh()->Name(), "Chair Blue");
    for (const engine::Transform* part : house_parts) {
        EXPECT_TRUE(part->GetGameObject().ActiveSelf());
        EXPECT_NEAR(part->Position().y, part->Position().x, 1e-4f);  // built at (y, y, 0)
    }
    EXPECT_FALSE(standIn->ActiveSelf());
    // A late choice is not heard once the phase is over.
    EventManager::EmitEvent(EventNames::SELECTED_INTERIOR, *options);
    EXPECT_EQ(completions, 1);
}

TEST(AnimationLayersTest, LayersAreHeightsTruncatedToAMillionth) {
    struct Case {
        float a, b;
        bool together;
    };
    // Both close pairs are written 0.0000002 apart, so distance cannot be the rule. 1.0000004 and
    // 1.0000006 both cut to 1.000000 and share a layer, where rounding would send the second to
    // 1.000001. 0.9999999 cuts to 0.999999 and 1.0000001 to 1.000000, so they part, where rounding
    // would join them.
    for (const Case c : {Case{1.0000004f, 1.0000006f, true}, Case{0.9999999f, 1.0000001f, false},
                         Case{2.0f, 2.0f, true}}) {
        engine::Engine engine;
        auto& sequence = engine.CreateObject("House").AddComponent<AnimationSequenceUpDown>();
        for (const float y : {c.a, c.b}) {
            engine::GameObject& part = engine.CreateObject("Part");
            part.GetTransform().SetPosition({0, y, 0});
            sequence._objectsToAnimation.push_back(&part.GetTransform());
        }
        sequence.Init();
        EXPECT_EQ(sequence.LayersObjects().size(), c.together ? 1u : 2u) << c.a << " " << c.b;
    }
}

TEST(AnimationLayersTest, TheDownOnlyVariantBringsItsSecondListBackRaised) {
    engine::Engine engine;
    auto& sequence = engine.CreateObject("House").AddComponent<AnimationSequenceDown>();
    sequence._startYOffsetBrick = 2.0f;
    sequence._timeAnimation = 0.2f;
    sequence._delayBetweenObjects = 0.1f;
    engine::GameObject& lifted = engine.CreateObject("Lifted");
    engine::GameObject& returning = engine.CreateObject("Returning");
    returning.GetTransform().SetPosition({0, 1, 0});
    sequence._objectsToAnimation = {&lifted.GetTransform()};
    sequence._objectsToAnimationIntersectDown = {&returning.GetTransform()};
    // Init runs while the returning object is visible at its home height of 1; hiding it
    // afterwards leaves AnimationDown to switch it on. It must end at 1 plus the offset of 2,
    // which is 3.
    sequence.Init();
    returning.SetActive(false);
    bool done = false;
    sequence.AnimationDown([&] { done = true; });
    for (int i = 0; i < 30; ++i)
        engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(returning.ActiveSelf());
    EXPECT_NEAR(returning.GetTransform().Position().y, 3.0f, 1e-4f);
    EXPECT_EQ(lifted.GetTransform().Position(), glm::vec3(0.0f));  // not in its list
}

TEST(AnimationLayersTest, BrickFilterKeepsTheWallsBetweenAnchorAndView) {
    engine::Engine engine;
    auto& sequence = engine.CreateObject("House").AddComponent<AnimationSequenceUpDown>();
    sequence._anchor = &engine.CreateObject("Anchor").GetTransform();
    const auto part = [&](const char* name, float x, float z) {
        engine::GameObject& object = engine.CreateObject(name);
        object.GetTransform().SetPosition({x, 0, z});
        sequence._objectsToAnimation.push_back(&object.GetTransform());
        return &object.GetTransform();
    };
    // The anchor is at the origin. The dropped brick is at (-1, 1) in x and z; the two kept bricks
    // differ from it in one coordinate each, so x above the anchor or z below it is enough. The
    // roof shares the dropped brick's spot and stays, so the name decides there. Survivors keep
    // their order.
    engine::Transform* right = part("Brick", 1, 1);
    engine::Transform* front = part("Brick (2)", -1, -1);
    part("Brick back", -1, 1);
    engine::Transform* roof = part("Roof", -1, 1);
    sequence.EditorFiltrationBrick();
    EXPECT_EQ(sequence._objectsToAnimation, (std::vector<engine::Transform*>{right, front, roof}));
}

TEST_F(InteriorTest, ARestoredPieceShowsItsSavedModel) {
    // The returned request is dropped: the call is made for the templates it adds to the
    // catalogue.
    Choices({"Chair Red", "Chair Blue"});
    engine::GameObject& restored = Box(*plot, "Chair Restored", {2, 0, 2}, glm::vec3(0.4f), solid);
    // Kept inactive until the save is written, so that ConsumerLoad is enabled with its key and
    // the stored name in place.
    restored.SetActive(false);
    restored.AddComponent<ConsumerLoad>()._idSave = "CHAIR";
    platform::Settings().SetString("P1CHAIR", "Chair Blue");
    restored.SetActive(true);
    Frames(1);
    EXPECT_FALSE(restored.ActiveSelf());
    const engine::Transform* shown = plot->GetTransform().Find("Chair Blue");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Position(), glm::vec3(2, 0, 2));

    engine::GameObject& unsaved = Box(*plot, "Sofa Restored", {3, 0, 3}, glm::vec3(0.4f), solid);
    // Nothing is stored under this key, so an error is logged and the object stays visible in its
    // own look.
    unsaved.AddComponent<ConsumerLoad>()._idSave = "NEVER";
    Frames(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "object not found"));
    EXPECT_TRUE(unsaved.ActiveSelf());
}

}  // namespace
}  // namespace job_test
