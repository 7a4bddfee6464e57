/*
 * Tests which objects hear pointer presses and releases, using a fake camera that turns pixels
 * into rays straight down. Pointer events are queued on the input and take effect in the next
 * engine step, where a press is cast into the scene and the release goes back to what was pressed.
 * Recorders on the objects append to one shared log, so each test can compare the exact callbacks
 * and their order across objects.
 */
#include <gtest/gtest.h>

#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using test::kStep;

// Writes down the pointer callbacks its object receives.
class PointerRecorder : public Component {
public:
    // The log is held by reference and shared by the recorders, so it has to outlive any callback.
    explicit PointerRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown() override { _log.push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp() override { _log.push_back(GetGameObject().Name() + " up"); }

private:
    std::vector<std::string>& _log;
};

// Looks straight down on the x-z plane: one pixel is 1/100 of a unit.
std::optional<Ray> TopDownRay(glm::vec2 pixels) {
    // Pixel (300, 0) becomes a ray at x = 3, z = 0, which is the centre of the bag. It starts at
    // height 50, above everything the tests place.
    return Ray{{pixels.x / 100.0f, 50.0f, pixels.y / 100.0f}, {0, -1, 0}};
}

class PointerTest : public testing::Test {
protected:
    PointerTest() {
        engine.Physics().SetPointerRaySource(TopDownRay);
        GameObject& bucket = engine.CreateObject("bucket");
        bucket.AddComponent<BoxCollider>();
        bucket.AddComponent<PointerRecorder>(log);
        GameObject& bag = engine.CreateObject("bag");
        bag.GetTransform().SetPosition({3, 0, 0});
        bag.AddComponent<BoxCollider>();
        bag.AddComponent<PointerRecorder>(log);
    }

    // Press, move and release each get a frame of their own, so the pointer has already moved away
    // when the release is handled.
    void Tap(glm::vec2 down, glm::vec2 up) {
        engine.GetInput().QueuePointerDown(down);
        engine.Step(kStep);
        engine.GetInput().QueuePointerMove(up);
        engine.Step(kStep);
        engine.GetInput().QueuePointerUp(up);
        engine.Step(kStep);
    }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(PointerTest, ReleaseGoesToWhatThePressHitWhereverThePointerIs) {
    Tap({0, 0}, {300, 0});  // pressed on the bucket, released over the bag
    // Lands at (3, 0.1), slightly off the bag's centre but still on it; the release is far from
    // any object and must still reach the bag.
    Tap({300, 10}, {5000, 5000});
    // At x = 1.5 the ray falls between the boxes. Releasing over the bucket afterwards must not
    // count as a release of it.
    Tap({150, 0}, {0, 0});  // pressed on nothing
    EXPECT_EQ(log, (std::vector<std::string>{"bucket down", "bucket up", "bag down", "bag up"}));
}

TEST_F(PointerTest, PressAndReleaseInOneFrame) {
    // Both events wait in the queue for the same step, so they have to be handled in order and
    // neither may overwrite the other.
    engine.GetInput().QueuePointerDown({0, 0});
    engine.GetInput().QueuePointerUp({0, 0});
    engine.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"bucket down", "bucket up"}));
}

TEST_F(PointerTest, TriggersInFrontAreSkippedUnlessAsked) {
    // The sphere spans heights 1 to 3 above the bucket, so the downward ray meets it first. By
    // default the press passes through to the bucket, and after the switch the sphere takes it.
    GameObject& area = test::MakeSphere(engine, "area", {0, 2, 0}, 1.0f, true);
    area.AddComponent<PointerRecorder>(log);
    Tap({0, 0}, {0, 0});
    engine.Physics().SetPointerHitsTriggers(true);
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"bucket down", "bucket up", "area down", "area up"}));
}

TEST_F(PointerTest, LayerMaskLimitsWhatThePointerPresses) {
    Layers& layers = engine.Physics().GetLayers();
    layers.SetName(12, "PROPS");
    engine.FindObject("bag")->SetLayer(12);
    // Only the bag was moved to layer 12, so a press on the bucket goes unheard although the ray
    // crosses it.
    engine.Physics().SetPointerLayerMask(layers.GetMask({"PROPS"}));
    Tap({0, 0}, {0, 0});
    Tap({300, 0}, {300, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"bag down", "bag up"}));
}

TEST_F(PointerTest, BodyOnAParentAndOnlyEnabledComponentsHear) {
    GameObject& tree = engine.CreateObject("tree");
    tree.GetTransform().SetPosition({0, 0, 3});
    tree.AddComponent<Rigidbody>();
    tree.AddComponent<PointerRecorder>(log);
    // Were this disabled recorder to hear the callbacks, "tree down" and "tree up" would appear
    // twice.
    tree.AddComponent<PointerRecorder>(log).SetEnabled(false);
    GameObject& grab = engine.CreateObject("grab", &tree.GetTransform());
    grab.AddComponent<BoxCollider>();
    grab.AddComponent<PointerRecorder>(log);
    // The collider is on "grab" at z = 3 and the body on its parent. The collider's object hears
    // first, then the body's object, and the release over the bucket still goes to both.
    Tap({0, 300}, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"grab down", "tree down", "grab up", "tree up"}));
}

TEST_F(PointerTest, NoRaySourceOrNoRayMeansNoPress) {
    engine.Physics().SetPointerRaySource(nullptr);
    Tap({0, 0}, {0, 0});
    // A source may also exist and give no ray for a pixel; that counts as pressing nothing, just
    // like having no source.
    engine.Physics().SetPointerRaySource([](glm::vec2) { return std::optional<Ray>(); });
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, ReleaseAfterTheTargetDiedReachesNobody) {
    engine.GetInput().QueuePointerDown({0, 0});
    engine.Step(kStep);
    engine.Destroy(*engine.FindObject("bucket"));
    // Destruction takes effect at the end of a frame, so this step is needed for the bucket to be
    // gone before the release arrives.
    engine.Step(kStep);
    engine.GetInput().QueuePointerUp({0, 0});
    engine.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"bucket down"}));
}

}  // namespace
}  // namespace engine
