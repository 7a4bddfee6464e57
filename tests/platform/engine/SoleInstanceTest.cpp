#include "platform/engine/SoleInstance.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Engine.h"

namespace {

using engine::Engine;

class Hub : public engine::Component {
public:
    using Sole = engine::SoleInstance<Hub>;
    void Awake() override { claimed = Sole::Claim(*this); }
    void OnDestroy() override { Sole::Release(*this); }
    bool claimed = false;
};

TEST(SoleInstanceTest, TheFirstClaimHoldsUntilItsHolderIsDestroyed) {
    Engine engine;
    EXPECT_EQ(Hub::Sole::Find(), nullptr);
    Hub& first = engine.CreateObject("first").AddComponent<Hub>();
    Hub& second = engine.CreateObject("second").AddComponent<Hub>();
    EXPECT_TRUE(first.claimed);
    EXPECT_FALSE(second.claimed);
    EXPECT_EQ(Hub::Sole::Find(), &first);

    // A release by one that does not hold it changes nothing.
    engine.DestroyImmediate(second.GetGameObject());
    EXPECT_EQ(Hub::Sole::Find(), &first);
    engine.DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(Hub::Sole::Find(), nullptr);
    Hub& third = engine.CreateObject("third").AddComponent<Hub>();
    EXPECT_TRUE(third.claimed);
}

TEST(SoleInstanceTest, EachEngineKeepsItsOwnAndANewEngineStartsWithNone) {
    Engine outer;
    Hub& outerHub = outer.CreateObject("hub").AddComponent<Hub>();
    {
        Engine inner;
        EXPECT_EQ(Hub::Sole::Find(), nullptr);
        Hub& innerHub = inner.CreateObject("hub").AddComponent<Hub>();
        EXPECT_TRUE(innerHub.claimed);
        EXPECT_EQ(Hub::Sole::Find(), &innerHub);
    }
    EXPECT_EQ(Hub::Sole::Find(), &outerHub);
}

TEST(SoleInstanceTest, WithNoEngineThereIsNone) {
    std::optional<Engine> engine;
    engine.emplace();
    engine->CreateObject("hub").AddComponent<Hub>();
    engine.reset();
    EXPECT_EQ(Hub::Sole::Find(), nullptr);
}

}  // namespace
