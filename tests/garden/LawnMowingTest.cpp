#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "garden/Grass.h"
#include "garden/LawnMower.h"
#include "garden/MowingGuide.h"
#include "garden/TileGrass.h"
#include "platform/engine/Random.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "tests/garden/GardenScene.h"

namespace garden_test {
namespace {

engine::Prefab Tuft() {
    return {"Tuft", [](engine::GameObject& root) {
                root.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
                root.GetComponent<engine::SphereCollider>()->SetRadius(0.05f);
                root.AddComponent<Grass>();
            }};
}

class LawnMowingTest : public GardenScene {
protected:
    // A lawn of `tufts` over `size` (x, z) round the origin, mowed by a mower of `reach`;
    // laid out at once, or left for its start to lay.
    void MakeLawn(int tufts, glm::vec2 size = {2.0f, 1.5f}, float reach = 0.25f,
                  bool layNow = true) {
        auto& object = engine->CreateObject("Lawn");
        object.SetActive(false);
        phase = &object.AddComponent<TileGrass>();
        phase->_prefGrass = Tuft();
        phase->_countgenerate = tufts;
        phase->_pointAnchorRandom =
            &engine->CreateObject("Anchor", &object.GetTransform()).GetTransform();
        phase->_sizeGenerate = {size.x, 0.0f, size.y};
        phase->_randomScale = 0.2f;
        phase->_seedGenerate = 7;
        if (layNow) {
            engine::Random random(7);
            phase->GenerateGrasses(random);
        }

        cursor = &MakeCursor(object, reach);
        cursor->GetTransform().SetPosition({-size.x, 0.0f, -size.y});
        cursor->GetTransform().SetLocalScale(glm::vec3(0.0f));
        phase->_cursor = cursor;
        mower = &cursor->GetGameObject().AddComponent<LawnMower>();
        mower->_capacityStack = 5;
        mower->_timeAdditional = 0.3f;
        mower->_timeFading = 0.05f;
        auto& model = engine->CreateObject("Model", &cursor->GetTransform());
        mower->_renderLawnmower = &model.GetTransform();
        mower->_renderContainer = &model;
        mower->_particles = &model.AddComponent<engine::ParticleEmitter>();
        mower->_particles->Main().playOnEnable = false;
    }

    void Start() {
        phase->Init(PhaseCallback::Bind(this, &LawnMowingTest::Completed));
        Frames(1);
    }

    void Completed(BuildPhase*) { ++completions; }

    int Standing() const {
        return static_cast<int>(
            std::count_if(phase->Grasses().begin(), phase->Grasses().end(),
                          [](const Grass* g) { return g->GetGameObject().ActiveSelf(); }));
    }

    TileGrass* phase = nullptr;
    CustomGameCursor* cursor = nullptr;
    LawnMower* mower = nullptr;
    int completions = 0;
};

TEST_F(LawnMowingTest, GeneratesTheLawnInsideItsRectangle) {
    MakeLawn(200);
    ASSERT_EQ(phase->Grasses().size(), 200u);
    EXPECT_EQ(phase->LastGrass(), 200);
    for (const Grass* grass : phase->Grasses()) {
        const glm::vec3 at = grass->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_LE(std::abs(at.z), 0.75f);
        const glm::vec3 scale = grass->GetTransform().LocalScale();
        EXPECT_TRUE(scale.x >= 0.8f && scale.x <= 1.2f && scale.y >= 0.8f && scale.y <= 1.2f);
    }
}

TEST_F(LawnMowingTest, ALawnNotLaidBeforeIsLaidWhenItsMowingStartsAsTheSeedScattersIt) {
    MakeLawn(50, {2.0f, 1.5f}, 0.25f, false);
    phase->_liftGenerate = 0.05f;
    EXPECT_TRUE(phase->Grasses().empty()) << "nothing costs a tuft before its mowing";
    Start();
    ASSERT_EQ(phase->Grasses().size(), 50u);
    EXPECT_EQ(phase->LastGrass(), 50);
    engine::Random same(7);
    const float x = same.Range(-1.0f, 1.0f);
    const float z = same.Range(-0.75f, 0.75f);
    const glm::vec3 first = phase->Grasses().front()->GetTransform().Position();
    EXPECT_FLOAT_EQ(first.x, x);
    EXPECT_FLOAT_EQ(first.z, z);
    EXPECT_FLOAT_EQ(first.y, 0.05f);
    EXPECT_TRUE(phase->Grasses().front()->Collider()->Enabled());
}

TEST_F(LawnMowingTest, EndsWhenFewerThanThreeInAHundredStand) {
    MakeLawn(100);
    Start();
    for (int cut = 0; cut < 97; ++cut)
        phase->CallbackDestroyGras(phase->Grasses()[static_cast<size_t>(cut)]);
    EXPECT_FALSE(phase->Ending());  // 3 left: 0.03 is not below 1 - 0.97
    // The callback counts a tuft as cut but leaves its object active, so all 100 still show until
    // the ending clears them.
    EXPECT_EQ(Standing(), 100);
    phase->CallbackDestroyGras(phase->Grasses()[97]);
    EXPECT_TRUE(phase->Ending());
    EXPECT_EQ(Standing(), 0);  // the last two go at once

    Seconds(0.3f);
    EXPECT_EQ(cursor->GetTransform().LocalScale(), glm::vec3(0.0f));
    // The end is reported late: nothing yet at 0.3 s, and exactly one report by 1.55 s.
    EXPECT_EQ(completions, 0);
    Seconds(1.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(LawnMowingTest, TheMowerCutsWhatItTouchesOnlyWhileItsColliderIsOn) {
    MakeLawn(60);
    for (Grass* grass : phase->Grasses())
        grass->GetGameObject().SetActive(true);
    Grass& spared = *phase->Grasses().front();
    Start();  // switches every collider on
    ASSERT_TRUE(spared.Collider()->Enabled());
    // Done after Start, because starting would switch it on again.
    spared.EnableCollider(false);
    Seconds(1.2f);  // the cursor has grown
    cursor->GetTransform().SetPosition(spared.GetTransform().Position());
    Seconds(0.1f);
    EXPECT_TRUE(spared.GetGameObject().ActiveSelf());
    EXPECT_LT(phase->LastGrass(), 60);  // its neighbours under the mower are gone
    // A cut by the mower both hides the tuft and counts it, unlike the bare callback.
    EXPECT_EQ(phase->LastGrass(), Standing());
}

TEST_F(LawnMowingTest, TheMowerFacesItsWayAndItsSprayDiesOutWithoutCuts) {
    MakeLawn(0);
    Start();
    cursor->GetTransform().SetPosition({0, 0, 0});
    for (int i = 0; i < 10; ++i) {
        cursor->GetTransform().Translate({0.05f, 0.0f, 0.0f});
        Frames(1);
    }
    const glm::vec3 facing = mower->_renderLawnmower->Forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
    Seconds(0.5f);  // at rest
    // The facing comes from movement, and with none it must be kept, not reset.
    EXPECT_NEAR(glm::dot(mower->_renderLawnmower->Forward(), facing), 1.0f, 1e-4f);
    EXPECT_FALSE(mower->_particles->IsPlaying());  // nothing cut, no spray
}

TEST_F(LawnMowingTest, CutsFeedTheSprayWhichFadesFrameByFrame) {
    // Half the diagonal of a 0.3 square is about 0.21, so a reach of 0.4 covers the whole lawn
    // from its middle; once that is cut nothing adds credit and it can only fade.
    MakeLawn(30, {0.3f, 0.3f}, 0.4f);
    Start();
    Seconds(1.2f);
    cursor->GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(mower->_particles->IsPlaying());
    Frames(30);  // 0.05 a frame takes any credit away within 20 frames
    EXPECT_EQ(mower->SprayCredit(), 0.0f);
    EXPECT_FALSE(mower->_particles->IsPlaying());
}

TEST_F(LawnMowingTest, TheMarkerGridsEndHidesTheMowerAndEndsOnce) {
    MakeLawn(20);
    Start();
    phase->CallEndPhase();
    EXPECT_FALSE(mower->_renderContainer->ActiveSelf());
    EXPECT_FALSE(mower->Enabled());
    Seconds(1.6f);
    EXPECT_EQ(completions, 1);
}

TEST_F(LawnMowingTest, AFingerFollowingTheGuideMowsTheLawn) {
    MakeLawn(400);
    auto& guide = phase->GetGameObject().AddComponent<MowingGuide>();
    guide._sweepCentre = phase->_pointAnchorRandom;
    guide._sweepSize = {2.0f, 1.5f};
    // With a reach of 0.25 the mower cuts 0.5 wide, so rows 0.4 apart overlap by 0.1 and leave no
    // strip between them.
    guide._rowSpacing = 0.4f;
    Start();
    const float played = Follow(guide, 60.0f, [&] { return completions > 0; });
    EXPECT_EQ(completions, 1) << phase->LastGrass() << " tufts left after " << played << " s";
    EXPECT_LT(played, 30.0f);
}

}  // namespace
}  // namespace garden_test
