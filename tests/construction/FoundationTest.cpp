#include <gtest/gtest.h>

#include <algorithm>

#include "tests/construction/FoundationRig.h"

namespace foundation_test {
namespace {

using FoundationTest = FoundationRig;

bool Rising(const std::vector<float>& values) {
    return std::is_sorted(values.begin(), values.end()) &&
           std::adjacent_find(values.begin(), values.end()) == values.end();
}

TEST_F(FoundationTest, WholeRigInOrder) {
    StartRig();
    BringIn(*bucket);
    EXPECT_TRUE(bucket->isActive);
    EXPECT_NEAR(glm::length(bucket->rootAnim->LocalPosition()), 0.0f, 1e-4f);
    EXPECT_EQ(journal->heard.front().from, bucket);

    Hold(ScreenOf(*bucket), 1.5f);
    EXPECT_TRUE(bucket->isCompleate);
    EXPECT_TRUE(bucket->SelfCompleted());
    EXPECT_EQ(trough->bucketProgress, 1.0f);
    EXPECT_EQ(trough->monitor, nullptr);  // given back on release
    const std::vector<float> water = journal->Numbers("CHANGE_PROGRESS_WATER");
    EXPECT_TRUE(Rising(water));
    EXPECT_GT(water.size(), 50u);
    EXPECT_LE(water.back(), 1.0f);
    Seconds(2.1f);
    EXPECT_FALSE(bucket->GetGameObject().ActiveSelf());  // flown off and hidden

    PourAll(*cement);
    EXPECT_TRUE(cement->isCompleate);
    const std::vector<float> dust = journal->Numbers("CHANGE_PROGRESS_CEMENT");
    EXPECT_TRUE(Rising(dust));
    EXPECT_EQ(dust.back(), 1.0f);
    EXPECT_EQ(mixer->GetTransform().LocalScale(), glm::vec3(1.0f));  // its phase has begun

    Seconds(1.2f);  // the mixer arrives
    ASSERT_TRUE(mixer->isEnable);
    Hold(kNowhere, 3.1f);
    const std::vector<float> solution = journal->Numbers("CHANGE_PROGRESS_SOLUTION");
    EXPECT_TRUE(Rising(solution));
    EXPECT_EQ(solution.back(), 1.0f);
    EXPECT_TRUE(journal->completed.empty());
    Seconds(1.5f);

    EXPECT_EQ(
        journal->Sequence(),
        (std::vector<std::string>{
            "ON_START_COMPONENT", "ON_START_PROGRESS", "CHANGE_PROGRESS_WATER", "WATER_FULL",
            "ON_START_COMPONENT", "ON_START_PROGRESS", "CHANGE_PROGRESS_CEMENT", "CEMENT_FULL",
            "START_ANIMATION_MIXER", "ON_START_PROGRESS", "CHANGE_PROGRESS_SOLUTION"}));
    // Each ON_START_PROGRESS names the prop that began.
    std::vector<engine::Object*> starters;
    for (const Heard& h : journal->heard) {
        if (h.name == "ON_START_PROGRESS") starters.push_back(h.from);
    }
    EXPECT_EQ(starters, (std::vector<engine::Object*>{bucket, cement, mixer}));
    ASSERT_EQ(journal->completed.size(), 1u);
    EXPECT_EQ(journal->completed[0].phase, trough);
    EXPECT_NEAR(journal->completed[0].time - journal->Last("CHANGE_PROGRESS_SOLUTION")->time, 1.2,
                2 * kFrame);
}

}  // namespace
}  // namespace foundation_test
