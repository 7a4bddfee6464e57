/*
 * Plays the trough scene through simulated touches and checks what the props, the events and the
 * shader values do. A test starts the rig, brings a prop in with one touch, pours with the next,
 * and reads the journal or the props' fields after a counted number of frames. The bucket and the
 * cement take turns at the trough, and once both are full the mixer comes by itself and is driven
 * by a hold at any place. Many waits are chosen to fall just before or just after a known
 * duration, so changing one can make a check meaningless.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/animation/Animator.h"
#include "tests/construction/FoundationRig.h"

namespace foundation_test {
namespace {

using FoundationTest = FoundationRig;

// Strictly rising: is_sorted alone lets equal neighbours pass, and adjacent_find rules them out,
// so 0.1, 0.2, 0.2 fails. An empty list passes, which is why callers also look at the size or the
// last value.
bool Rising(const std::vector<float>& values) {
    return std::is_sorted(values.begin(), values.end()) &&
           std::adjacent_find(values.begin(), values.end()) == values.end();
}

// Goes through the three phases once without a pause, then compares the whole run of events. Later
// steps depend on the waits before them, since a prop needs time to fly off and the mixer needs
// time to arrive.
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
    // A full pour lasts about 60 frames, so more than 50 values show that progress is announced
    // nearly every frame and not in a few jumps.
    EXPECT_GT(water.size(), 50u);
    EXPECT_EQ(water.back(), 1.0f);
    Seconds(2.1f);
    EXPECT_FALSE(bucket->GetGameObject().ActiveSelf());              // flown off and hidden
    EXPECT_EQ(mixer->GetTransform().LocalScale(), glm::vec3(0.0f));  // hidden until its phase

    PourAll(*cement);
    EXPECT_TRUE(cement->isCompleate);
    const std::vector<float> dust = journal->Numbers("CHANGE_PROGRESS_CEMENT");
    EXPECT_TRUE(Rising(dust));
    EXPECT_EQ(dust.back(), 1.0f);
    EXPECT_EQ(mixer->GetTransform().LocalScale(), glm::vec3(1.0f));  // its phase has begun
    EXPECT_EQ(ShownSmiles(*smiles), (std::vector<std::string>{"Cool"}));
    EXPECT_EQ(smiles->_rootAnimation->AnchorMin().y, 0.75f);

    Seconds(1.2f);  // the mixer arrives
    ASSERT_TRUE(mixer->isEnable);
    // The mixer has no spot of its own to press, so a hold on empty screen works. Mixing takes 3
    // s, and the extra 0.1 s lets it finish.
    Hold(kNowhere, 3.1f);
    const std::vector<float> solution = journal->Numbers("CHANGE_PROGRESS_SOLUTION");
    EXPECT_TRUE(Rising(solution));
    EXPECT_EQ(solution.back(), 1.0f);
    // The trough reports its end 1.2 s after the last mixing step, and that much time has not yet
    // passed.
    EXPECT_TRUE(journal->completed.empty());
    EXPECT_EQ(ShownSmiles(*smiles), (std::vector<std::string>{"ThumbsUp"}));
    Seconds(1.5f);

    // The mixer is not called by a touch, so START_ANIMATION_MIXER stands where the others have
    // ON_START_COMPONENT. SOLUTION_COMPLETE is listened for too, so its absence here means that it
    // was not emitted.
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
    // and offers the point the progress bar stands over.
    for (engine::Object* starter : starters) {
        // A cast across from the engine's base class to the interface; it gives null if the prop
        // does not implement it, hence the assertion before use.
        const auto* prop = dynamic_cast<IPointProgressBar*>(starter);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->PointProgressBar(), starter == mixer    ? mixer->_pointProgressBar
                                            : starter == bucket ? bucket->_pointProgressBar
                                                                : cement->_pointProgressBar);
    }
    ASSERT_EQ(journal->completed.size(), 1u);
    // The callback is given the trough as a whole, not the mixer that finished last, and it is
    // called only once.
    EXPECT_EQ(journal->completed[0].phase, trough);
    EXPECT_NEAR(journal->completed[0].time - journal->Last("CHANGE_PROGRESS_SOLUTION")->time, 1.2,
                2 * kFrame);
}

// Full tilt is 82 degrees and pouring tilts at about 82 degrees per second, while tipping back and
// catching up both go at 150. The test uses this difference to tell catching up from pouring.
TEST_F(FoundationTest, BucketReleasedHalfWayTipsBackToItsOldTiltBeforePouringMore) {
    StartRig();
    BringIn(*bucket);
    Hold(ScreenOf(*bucket), 0.5f);
    const float reached = bucket->anglOld;
    const float progressThen = bucket->progress;
    // Half a second of the full second's pour gives half of 82 degrees; 3 degrees of slack is
    // about two frames.
    EXPECT_NEAR(reached, 41.0f, 3.0f);
    Seconds(0.2f);  // tipping back, at 150 degrees per second
    // 150 degrees per second for 0.2 s is 30 degrees, so about 11 of the 41 remain.
    EXPECT_NEAR(bucket->angl, reached - 150.0f * 0.2f, 3.0f);
    const float tippedBack = bucket->angl;
    const int waterBefore = journal->Count("CHANGE_PROGRESS_WATER");

    Press(ScreenOf(*bucket));
    // The press frame already moves the bucket, by 150 / 60 = 2.5 degrees.
    EXPECT_NEAR(bucket->angl, tippedBack + 150.0f * kFrame, 1e-3f);
    // These 9 frames and the press frame regain 25 degrees, less than the 30 lost, so the old tilt
    // is not reached yet.
    Seconds(0.15f);
    EXPECT_EQ(journal->Count("CHANGE_PROGRESS_WATER"), waterBefore);  // catching up pours nothing
    EXPECT_EQ(bucket->progress, progressThen);
    // Six more frames: the first few close the remaining gap and the rest pour, which adds about
    // 0.05 to the progress.
    Seconds(0.1f);
    const std::vector<float> water = journal->Numbers("CHANGE_PROGRESS_WATER");
    ASSERT_GT(water.size(), 0u);
    EXPECT_TRUE(Rising(water));
    EXPECT_GT(journal->Count("CHANGE_PROGRESS_WATER"), waterBefore);
    EXPECT_NEAR(water.back(), progressThen + 0.05f, 0.05f);  // resumed from where it was
    Seconds(1.0f);
    EXPECT_TRUE(bucket->isCompleate);
}

// Either prop may be touched first; the other waits until the first is done and released.
class TroughTurnTest : public FoundationRig, public testing::WithParamInterface<bool> {
protected:
    // The parameter is true when the bucket goes first. One branch is cast to the base because
    // Bucket and Cement are different types and the conditional needs a common one.
    BuildPhase& First() { return GetParam() ? static_cast<BuildPhase&>(*bucket) : *cement; }
    BuildPhase& Second() { return GetParam() ? static_cast<BuildPhase&>(*cement) : *bucket; }
    engine::Transform& SecondRoot() { return *(GetParam() ? cement->rootAnim : bucket->rootAnim); }
};

TEST_P(TroughTurnTest, TheFirstPropTouchedOwnsTheTroughUntilItIsDoneAndReleased) {
    StartRig();
    // Taken before any touch, so that a refused prop can be compared with its untouched pose.
    const glm::vec3 secondRest = SecondRoot().LocalPosition();
    BringIn(First());
    // Far too short to finish, so letting go here must not free the trough.
    Hold(ScreenOf(First()), 0.3f);
    Hold(ScreenOf(Second()), 0.7f);  // refused: nothing moves, nothing is announced
    EXPECT_EQ(trough->monitor, &First());
    EXPECT_EQ(SecondRoot().LocalPosition(), secondRest);
    // Looks through everything recorded so far, so even one event from the refused prop fails the
    // test.
    for (const Heard& h : journal->heard)
        EXPECT_NE(h.from, &Second()) << h.name;

    Press(ScreenOf(First()));
    Seconds(1.5f);
    EXPECT_TRUE(First().SelfCompleted());
    EXPECT_EQ(trough->monitor, &First());  // done, but the finger is still on it
    Release();
    EXPECT_EQ(trough->monitor, nullptr);

    // The very touch that was refused before is accepted now, because the monitor was cleared by
    // the release.
    Hold(ScreenOf(Second()), 0.0f);
    EXPECT_EQ(trough->monitor, &Second());
    EXPECT_EQ(journal->Last("ON_START_COMPONENT")->from, &Second());
    Seconds(0.6f);
    EXPECT_NE(SecondRoot().LocalPosition(), secondRest);
}

// Bool() yields false and true, so the test runs once with the cement first and once with the
// bucket first.
INSTANTIATE_TEST_SUITE_P(BucketFirstOrCementFirst, TroughTurnTest, testing::Bool());

TEST_F(FoundationTest, MixerComesOnlyWhenBothIngredientsAreFullAndMixesOnlyOnceItHasArrived) {
    StartRig();
    PourAll(*bucket);
    BringIn(*cement);
    Hold(ScreenOf(*cement), 0.5f);  // half the cement
    // Neither waiting nor holding elsewhere may bring the mixer while half the cement is missing.
    Seconds(2.0f);
    Hold(kNowhere, 1.0f);
    EXPECT_FALSE(mixer->isFlyArrive);
    EXPECT_EQ(mixer->progress, 0.0f);
    EXPECT_EQ(mixer->p0->LocalPosition(), glm::vec3(0, 3, 0));

    // Counting the press frames, the two half-second holds give up to 62 frames of pouring, just
    // over the 60 that fill the trough.
    Hold(ScreenOf(*cement), 0.5f);
    ASSERT_EQ(trough->cementProgress, 1.0f);
    EXPECT_TRUE(mixer->isFlyArrive);
    Hold(kNowhere, 0.8f);  // while it is still on its way
    EXPECT_FALSE(mixer->isEnable);
    EXPECT_EQ(mixer->progress, 0.0f);
    EXPECT_EQ(journal->Count("CHANGE_PROGRESS_SOLUTION"), 0);
    // With the hold before it, this makes about 1.4 s since the cement was finished, enough for
    // the mixer to arrive.
    Seconds(0.6f);
    EXPECT_TRUE(mixer->isEnable);
    EXPECT_NEAR(glm::length(mixer->p0->LocalPosition()), 0.0f, 1e-4f);
    Hold(kNowhere, 0.5f);
    // Half a second out of three is about 0.17, so 0.1 leaves room for a late start.
    EXPECT_GT(mixer->progress, 0.1f);
}

// Only held time counts: 1 s by finger, 1 s by key and then the rest, with idle gaps between them
// that must add nothing.
TEST_F(FoundationTest, MixingTakesThreeSecondsOfHoldingWhateverThePauses) {
    StartRig();
    PourAll(*bucket);
    PourAll(*cement);
    Seconds(1.5f);
    ASSERT_TRUE(mixer->isEnable);
    constexpr engine::KeyCode keyA = 'a';
    Hold(kNowhere, 1.0f);
    Seconds(0.7f);
    engine->GetInput().QueueKeyDown(keyA);  // the key mixes as the finger does
    Seconds(1.0f);
    engine->GetInput().QueueKeyUp(keyA);
    Seconds(0.4f);
    EXPECT_LT(mixer->progress, 1.0f);
    EXPECT_NEAR(mixer->progress, 2.0f / 3.0f, 0.02f);
    Press(kNowhere);
    // With the press frames the holds now make at most 61 + 60 + 58 = 179 frames, one short of the
    // 180 in three seconds.
    Seconds(0.95f);
    EXPECT_LT(mixer->progress, 1.0f);
    Seconds(0.1f);
    EXPECT_TRUE(mixer->isCompleate);
    // The shader's clock also counts only the mixing, so it reads 3 although far more time has
    // passed.
    EXPECT_NEAR(Global("TimeCement"), 3.0f, 2 * kFrame);
    const double done = journal->Last("CHANGE_PROGRESS_SOLUTION")->time;
    EXPECT_FALSE(mixer->SelfCompleted());  // the popup first, the phase's end later
    // At most 5 + 66 = 71 frames since the last mixing step, just under the 72 that make 1.2 s;
    // the 9 frames of the next wait go past it.
    Seconds(1.1f);
    EXPECT_FALSE(mixer->SelfCompleted());
    Seconds(0.15f);
    EXPECT_TRUE(mixer->SelfCompleted());
    ASSERT_EQ(journal->completed.size(), 1u);
    EXPECT_NEAR(journal->completed[0].time - done, 1.2, 2 * kFrame);
    Release();
    Seconds(1.3f);
    EXPECT_FALSE(mixer->p0->GetGameObject().ActiveSelf());  // flown off
}

// Each case starts from the same reset values, changes one thing, runs a single frame and compares
// one number, so the expected values describe exactly one step.
TEST_F(FoundationTest, TroughSmoothsItsValuesAndHandsThemToTheShaders) {
    struct Case {
        const char* what;
        // Runs after the reset and before the frame, so it can override a starting value as well
        // as a target.
        std::function<void(Trough2&)> set;
        std::function<float()> read;
        float expected;
    };
    const auto global = [this](const char* name) { return [this, name] { return Global(name); }; };
    const auto heapBoiling = [this] {
        return trough->cementHill->GetMaterial()->GetFloat("_BoilingCement");
    };
    const auto heapHeight = [this] { return trough->cementHill->GetTransform().LocalScale().y; };
    const float step = kFrame * 10.0f;  // the share of the way a frame goes
    // Smoothed values go a sixth of the way per frame. With the bucket at 0.5 the target is 0.03 +
    // 0.185 = 0.215, so the height goes from 0.09 to about 0.111. Boiling moves at a fixed speed
    // instead: 10 per second gives 0.167 in a frame, and 600 would give 10 but stops at the target
    // of 0.5.
    const std::vector<Case> cases = {
        {"water height follows the bucket", [](Trough2& t) { t.bucketProgress = 0.5f; },
         global("High"), 0.09f + (0.03f + 0.37f * 0.5f - 0.09f) * step},
        {"water height holds once the bucket is empty",
         [](Trough2& t) {
             // At full progress the target would be 0.4, so without the hold 0.2 would become
             // about 0.233.
             t.bucketProgress = 1.0f;
             t.high = 0.2f;
         },
         global("High"), 0.2f},
        {"boiling approaches its target", [](Trough2& t) { t.Boiling(1.0f, 10.0f); },
         global("Boiling"), 10.0f * kFrame},
        {"boiling never passes its target", [](Trough2& t) { t.Boiling(0.5f, 600.0f); },
         global("Boiling"), 0.5f},
        {"the heap boils on its own material", [](Trough2& t) { t.Boiling_Cement(1.0f, 5.0f); },
         heapBoiling, 5.0f * kFrame},
        {"the heap grows with the cement", [](Trough2& t) { t.cementProgress = 0.6f; }, heapHeight,
         0.6f * step},
        {"the heap holds once the bag is empty",
         [](Trough2& t) {
             // Without the hold the height would move from 0.5 towards 1 and reach about 0.583.
             t.cementProgress = 1.0f;
             t.cementHill->GetTransform().SetLocalScale({1, 0.5f, 1});
         },
         heapHeight, 0.5f},
        {"the clock runs", [](Trough2& t) { t.time = 2.0f; }, global("Time"), 2.0f + kFrame},
        {"the clock stops once mixed",
         [](Trough2& t) {
             t.time = 2.0f;
             t.mixerProgress = 1.0f;
         },
         global("Time"), 2.0f},
    };
    StartRig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trough2& t = *trough;
        t.high = 0.09f;
        t.bucketProgress = t.cementProgress = t.mixerProgress = 0.0f;
        // Sets the targets back; the smoothed values on the next lines must be cleared as well, or
        // they would carry over from the case before.
        t.Boiling(0.0f, 0.0f);
        t.Boiling_Cement(0.0f, 0.0f);
        t.boilingAmpSmooth = t.boilingAmpSmooth_Cement = 0.0f;
        t.time = 0.0f;
        t.cementHill->GetTransform().SetLocalScale({1, 0, 1});
        c.set(*trough);
        Frames(1);
        EXPECT_NEAR(c.read(), c.expected, 1e-5f);
    }
}

TEST_F(FoundationTest, BucketWaterStaysLevelAndItsShaderKnowsTheSurfaceHeight) {
    StartRig();
    BringIn(*bucket);
    Press(ScreenOf(*bucket));
    Seconds(0.5f);
    const engine::Transform& surface = *bucket->level;
    EXPECT_NEAR(bucket->p1->LocalEulerAngles().z, bucket->angl, 1e-3f);
    // The holder turns against the tilt: the surface is as level as the bucket's rest pose.
    const glm::quat tilt = bucket->p1->LocalRotation() * surface.Parent()->LocalRotation();
    // The two rotations cancel out, so their product is the identity, whose angle is zero.
    EXPECT_NEAR(glm::angle(tilt), 0.0f, 1e-3f);
    EXPECT_NEAR(surface.LocalPosition().y, bucket->emmiterHigh.Evaluate(bucket->blend), 1e-5f);
    // The shader is given the height in the world, not the local one checked above.
    EXPECT_NEAR(bucket->innerBucket->GetMaterial()->GetFloat("_High"), surface.Position().y, 1e-5f);
    Release();
    Seconds(0.1f);
    // Tipped back, the surface sinks towards the emptier bucket's level.
    const float toCurve = 1.0f - (bucket->anglOld - bucket->angl) / 82.0f;
    // With an old tilt of 41 degrees this is -0.24. Tipping back for 0.1 s, about 15 degrees,
    // makes toCurve about 0.82, so the surface lies 18 hundredths of the way from the curve down
    // to that level.
    const float empty = -0.48f * bucket->anglOld / 82.0f;
    EXPECT_NEAR(surface.LocalPosition().y,
                empty + (bucket->emmiterHigh.Evaluate(bucket->blend) - empty) * toCurve, 1e-5f);
}

TEST_F(FoundationTest, CementBagStartsPausesAndResumesItsAnimation) {
    using engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"Start", "Play", "Stop", "Idle"})
        controller->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger});
    // Each trigger leads to a state of its own, from any other.
    for (const auto& [state, trigger] : {std::pair{"Rest", "Idle"}, std::pair{"Begin", "Start"},
                                         std::pair{"Pour", "Play"}, std::pair{"Stopped", "Stop"}}) {
        controller->states.emplace_back().name = state;
        engine::AnimatorTransition& transition = controller->transitions.emplace_back();
        transition.to = state;
        transition.conditions.push_back({trigger, AnimatorConditionMode::If});
    }
    // Set before the rig starts. The other tests leave the animator unset, so the bag has to work
    // without one too.
    cement->anim = &cement->p0->GetGameObject().AddComponent<engine::Animator>();
    cement->anim->SetController(controller);
    std::vector<std::string> states;
    const auto note = [&] { states.push_back(cement->anim->CurrentStateName()); };

    // Puts the cement at the head of the list, as it is the only prop touched in this test.
    trough->_nodes = {cement, bucket, mixer};
    StartRig();
    BringIn(*cement);
    note();
    Press(ScreenOf(*cement));
    note();
    Seconds(0.3f);
    const float shaken = cement->p0->LocalPosition().y;
    Release();
    note();
    const float paused = cement->progress;
    Seconds(0.5f);
    EXPECT_EQ(cement->progress, paused);  // no catching up: the next hold goes on from here
    Press(ScreenOf(*cement));
    note();
    // The cement resumes on the press frame itself, unlike the bucket, which first has to regain
    // its tilt.
    EXPECT_NEAR(cement->progress, paused + kFrame, 1e-5f);
    // With the 0.3 s already poured this passes the full second, so the bag is done while the
    // finger is still down.
    Seconds(1.0f);
    note();
    Release();
    note();
    // Start is used for the first pour and Play for a resumed one. Stop comes both on an early
    // release and on completion under the finger; the release after completion leads back to Rest.
    EXPECT_EQ(states,
              (std::vector<std::string>{"Rest", "Begin", "Stopped", "Pour", "Stopped", "Rest"}));
    // The bag's height was read in the middle of the pour, where shaking moves it off zero.
    EXPECT_NE(shaken, 0.0f);
    EXPECT_NEAR(cement->cementCap->LocalPosition().y, -0.2f, 1e-5f);
    Seconds(1.7f);
    EXPECT_FALSE(cement->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace foundation_test
