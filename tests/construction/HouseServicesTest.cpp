/*
 * Checks the stored building record, the tool skins and several build phases, each test on its
 * own. For a phase, AddPhase() makes an inactive object, the test fills in its fields, and Init()
 * starts it with a callback that only counts completions. Time is then advanced in steps that fall
 * just before or after the expected moments.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "construction/house/AnimationCameraFullBuild.h"
#include "construction/house/AnimationScaleBuildPhase.h"
#include "construction/house/FinalView.h"
#include "construction/house/ProgressBuilding.h"
#include "construction/house/SkinSwitcher.h"
#include "construction/house/WallAnimationBrick.h"
#include "construction/walls/Brick.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/store/SettingsStore.h"
#include "tests/construction/JobRig.h"

namespace {

using MyUtilites::Saves::Saves;

struct Completions {
    void Completed(BuildPhase*) { ++count; }
    // Binds this object's address, so the counter has to outlive the phase that calls it.
    PhaseCallback Callback() { return PhaseCallback::Bind(this, &Completions::Completed); }
    // A count rather than a flag, so that a second completion shows as 2.
    int count = 0;
};

class HouseServicesTest : public job_test::JobRig {
protected:
    template <class Phase>
    Phase& AddPhase(const char* name) {
        engine::GameObject& object = engine->CreateObject(name);
        // Stays inactive so that the test can set the fields before the phase begins.
        object.SetActive(false);
        auto& phase = object.AddComponent<Phase>();
        phase._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
        return phase;
    }
    GameConfig& Config() {
        // Created on first use. The result is dereferenced straight away, so adding the component
        // must be enough to set Instance().
        if (GameConfig::Instance() == nullptr) {
            engine->CreateObject("GameConfig").AddComponent<GameConfig>();
        }
        return *GameConfig::Instance();
    }
};

TEST_F(HouseServicesTest, TheBuildingRecordGrowsPerLevelAndIsStoredAsItsJson) {
    Config();
    // No record yet: an empty one is stored at once, and the level has no entry.
    EXPECT_FALSE(ProgressBuilding::GetData().has_value());
    EXPECT_EQ(store->GetString("KEY_BUILDING"), R"({"levelsDataBuild":[]})");

    // A level beyond the list appends one entry, whatever its number.
    Saves::CurrentLevel().SetValue(3);
    ProgressBuilding::Save({4, 5});
    EXPECT_EQ(store->GetString("KEY_BUILDING"), R"({"levelsDataBuild":[{"collectBricks":[4,5]}]})");
    // The entry saved at level 3 went to the end of an empty list, which is index 0, so it is read
    // back as level 0.
    Saves::CurrentLevel().SetValue(0);
    EXPECT_EQ(ProgressBuilding::GetData(), (std::vector<int>{4, 5}));
    // Level 0 now has an entry, so this save replaces it and the list keeps its size of one.
    ProgressBuilding::Save({6});
    EXPECT_EQ(ProgressBuilding::GetData(), (std::vector<int>{6}));
    EXPECT_EQ(nlohmann::json::parse(store->GetString("KEY_BUILDING"))["levelsDataBuild"].size(),
              1u);
}

TEST_F(HouseServicesTest, AFakedProgressIsPaddedToFiveAndNothingIsStoredMeanwhile) {
    Config()._fakeProgressSave = {7, 9};
    // The three places added to reach five all hold 7, the first number of the list.
    EXPECT_EQ(ProgressBuilding::GetData(), (std::vector<int>{7, 9, 7, 7, 7}));
    ProgressBuilding::Save({1});
    EXPECT_FALSE(store->HasKey("KEY_BUILDING"));
    // Five is a minimum and not a limit: six numbers come back uncut.
    Config()._fakeProgressSave = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ProgressBuilding::GetData()->size(), 6u);
}

TEST_F(HouseServicesTest, TheSkinShownIsTheStoredChoiceAndFollowsIt) {
    engine::GameObject& tool = engine->CreateObject("Trowel");
    tool.SetActive(false);
    auto& skins = tool.AddComponent<SkinSwitcher>();
    std::vector<engine::GameObject*> looks;
    for (const char* name : {"None", "Plain", "Golden"})
        looks.push_back(&engine->CreateObject(name, &tool.GetTransform()));
    skins._skinsContainer = looks;
    // Stored while the tool is still inactive, so the first check shows that enabling it reads the
    // choice; the later change shows that it also listens.
    Saves::SkinPuttyKnife().SetValue(2);
    tool.SetActive(true);
    EXPECT_FALSE(looks[1]->ActiveSelf());
    EXPECT_TRUE(looks[2]->ActiveSelf());
    Saves::SkinPuttyKnife().SetValue(1);
    EXPECT_TRUE(looks[1]->ActiveSelf());
    EXPECT_FALSE(looks[2]->ActiveSelf());
    // A number outside the list hides them all; a disabled switcher no longer follows.
    skins.UpdateSkin(5);
    for (const engine::GameObject* look : looks)
        EXPECT_FALSE(look->ActiveSelf());
    // ActiveSelf() tells an object's own switch apart from its parents', so hiding the tool cannot
    // by itself make the check below pass.
    tool.SetActive(false);
    Saves::SkinPuttyKnife().SetValue(2);
    EXPECT_FALSE(looks[2]->ActiveSelf());
}

TEST_F(HouseServicesTest, GrowingInEndsWhenTheLastHasGrownOrAtOnce) {
    // Both modes share the same growth; they differ only in when the completion is reported.
    for (const bool atOnce : {false, true}) {
        auto& phase = AddPhase<AnimationScaleBuildPhase>(atOnce ? "At once" : "Grow");
        phase._atOnceCompleted = atOnce;
        phase._timeanimation = 0.5f;
        std::vector<engine::Transform*> grown;
        for (int i = 0; i < 2; ++i)
            grown.push_back(&engine->CreateObject("Thing").GetTransform());
        phase._objectsToScale = grown;
        Completions completed;
        phase.Init(completed.Callback());
        EXPECT_EQ(grown[0]->LocalScale(), glm::vec3(0.0f));
        // With the flag set, Init() reports the end before anything has grown. The count is
        // checked again after the growth to show that it is not reported twice.
        EXPECT_EQ(completed.count, atOnce ? 1 : 0);
        // 33 frames, three more than the half second of growth needs.
        Seconds(0.55f);
        EXPECT_EQ(completed.count, 1);
        EXPECT_NEAR(grown[1]->LocalScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(HouseServicesTest, TheFinalViewEndsAfterTwoSecondsWhileTheCameraFliesAndConfettiFires) {
    auto& phase = AddPhase<FinalView>("Final View");
    phase._delayEnableConfetti = 1.0f;
    engine::GameObject& confetti = engine->CreateObject("Confetti");
    confetti.SetActive(false);
    phase._confetti = {&confetti};
    auto& fly = phase.GetGameObject().AddComponent<AnimationCameraFullBuild>();
    fly._virtualCam = &engine->CreateObject("Fly Cam").AddComponent<engine::VirtualCamera>();
    fly._startpoint = &engine->CreateObject("From").GetTransform();
    fly._endPoint = &engine->CreateObject("To").GetTransform();
    fly._endPoint->SetPosition({6, 0, 0});
    fly._timeMove = 6.0f;
    phase._camAnimation = &fly;
    Completions completed;
    phase.Init(completed.Callback());

    Seconds(1.1f);
    EXPECT_TRUE(confetti.ActiveSelf());
    // Six units in six seconds is one unit per second, so x equals the seconds gone by; 0.05
    // allows for three frames.
    EXPECT_NEAR(fly._virtualCam->GetTransform().Position().x, 1.1f, 0.05f);
    Seconds(1.0f);
    EXPECT_EQ(completed.count, 1);
    // About 6.2 s in all, past the end of the flight. The camera has kept moving although the
    // phase completed long before.
    Seconds(4.1f);
    EXPECT_FALSE(confetti.ActiveSelf());
    EXPECT_NEAR(fly._virtualCam->GetTransform().Position().x, 6.0f, 1e-3f);
}

TEST_F(HouseServicesTest, AWallRaisedWithoutPlayDropsLineByLineThenEnds) {
    auto& wall = AddPhase<WallAnimationBrick>("Raised Wall");
    wall._startYOffsetBrick = 2.0f;
    wall._timeAnimation = 0.4f;
    wall._delayBetweenBrick = 0.3f;
    std::vector<Brick*> bricks;
    // The upper brick comes first in the list while the lower line must drop first, so the order
    // has to come from the heights.
    for (const float y : {0.45f, 0.15f, 0.15f}) {
        engine::GameObject& place = engine->CreateObject("Place", &wall.GetTransform());
        place.GetTransform().SetPosition({static_cast<float>(bricks.size()), y, 0});
        auto& brick = place.AddComponent<Brick>();
        brick._render = &engine->CreateObject("Brick", &place.GetTransform()).GetTransform();
        bricks.push_back(&brick);
    }
    wall._briks = bricks;
    // Has to come before Init(): it hides the bricks that Init() then shows and drops.
    wall.PrepairBricksToAnimation();
    EXPECT_FALSE(bricks[0]->GetGameObject().ActiveSelf());
    Completions completed;
    wall.Init(completed.Callback());
    Frames(1);
    // Every brick is laid and straight, the lower line on its way down, the upper waiting.
    for (const Brick* brick : bricks) {
        EXPECT_EQ(brick->CurrentState(), TypeStateBrick::BRICK_COMPLETE);
        EXPECT_TRUE(brick->_render->GetGameObject().ActiveSelf());
    }
    // A brick starts 2 above its place, so the lower line sets out from 2.15 and one frame has
    // already brought it down a little.
    EXPECT_LT(bricks[1]->GetTransform().Position().y, 2.15f);
    EXPECT_NEAR(bricks[0]->GetTransform().Position().y, 2.45f, 1e-4f);
    // Each line 0.3 s after the last, then twice the drop: the end comes 1.4 s after the start.
    Seconds(1.0f);
    EXPECT_NEAR(bricks[0]->GetTransform().Position().y, 0.45f, 1e-4f);
    // About 1.32 s since the start with the single frame counted, still short of 1.4; the next
    // wait brings it to 1.47.
    Seconds(0.3f);
    EXPECT_EQ(completed.count, 0);
    Seconds(0.15f);
    EXPECT_EQ(completed.count, 1);
}

}  // namespace
