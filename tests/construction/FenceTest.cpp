#include <gtest/gtest.h>

#include "construction/fence/Fence.h"
#include "construction/fence/FenceComposite.h"
#include "construction/fence/FenceGuide.h"
#include "construction/fence/FenceManager.h"
#include "construction/fence/ToolFence.h"
#include "core/events/EventNames.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/construction/JobRig.h"

namespace job_test {
namespace {

// Two runs of three sections each, a metre apart along x, two metres in front of the tool.
class FenceTest : public JobRig {
protected:
    FenceTest() {
        MakeCursor<ToolFence>();
        engine::GameObject& phase = engine->CreateObject("Fence");
        phase.SetActive(false);
        manager = &phase.AddComponent<FenceManager>();
        manager->_cursor = cursor;
        manager->_shadowMaterial = ghost;
        for (int r = 0; r < 2; ++r) {
            engine::GameObject& run = engine->CreateObject("Run", &phase.GetTransform());
            run.SetActive(r == 0);  // an inactive run is still part of the fence
            runs.push_back(&run.AddComponent<FenceComposite>());
            for (int s = 0; s < 3; ++s) {
                engine::GameObject& section = engine->CreateObject("Section", &run.GetTransform());
                // The x positions run on across the runs: -2, -1 and 0 for the first, 1, 2 and 3
                // for the second.
                section.GetTransform().SetPosition({static_cast<float>(r * 3 + s) - 2.0f, 0, 2});
                sections.push_back(&section.AddComponent<Fence>());
                // The box is a metre high and centred half a metre up, so it stands on the ground.
                Box(section, "FenceSector01", {0, 0.5f, 0}, {0.9f, 1.0f, 0.1f}, solid);
            }
        }
        // The ghosts are copied from the sections as built, so this must follow the loop.
        manager->CreateShadow();
        events->Listen({EventNames::FENCE_MANAGER_INITED, EventNames::FENCE_COMPLETE,
                        EventNames::FENCE_COMPOSITE_COMPLETE, EventNames::FENCE_FULL_COMPLETE});
    }

    void Start() {
        manager->Init(PhaseCallback::Bind(this, &FenceTest::Completed));
        Frames(1);
    }
    void Completed(BuildPhase*) { ++completions; }
    // Puts the tool on a section for a physics step or two.
    void Touch(const Fence& section) {
        // Half a metre up is the middle of the section's height.
        cursor->GetTransform().SetPosition(section.GetTransform().Position() +
                                           glm::vec3(0, 0.5f, 0));
        Frames(3);
    }

    FenceManager* manager = nullptr;
    std::vector<FenceComposite*> runs;
    // In order of creation, so index r * 3 + s is section s of run r, and sections[3] is the first
    // of the second run.
    std::vector<Fence*> sections;
    int completions = 0;
};

TEST_F(FenceTest, GhostsStandInForTheSectionsUntilTouched) {
    const Fence& section = *sections.front();
    ASSERT_NE(section._shadow, nullptr);
    EXPECT_EQ(section._shadow->GetComponentInChildren<engine::MeshRenderer>(true)->SharedMaterial(),
              ghost);
    // The test never sizes this trigger; its bounds have to match the section's box. The centre is
    // the section's place (-2, 0, 2) raised by half a metre.
    const engine::Bounds trigger = section._collider->WorldBounds();
    EXPECT_LT(glm::distance(trigger.Size(), glm::vec3(0.9f, 1.0f, 0.1f)), 1e-5f);
    EXPECT_LT(glm::distance(trigger.Center(), glm::vec3(-2, 0.5f, 2)), 1e-5f);
    Start();
    EXPECT_TRUE(section._shadow->ActiveInHierarchy());
    // The real section is kept at zero scale until it is touched, so only the ghost is seen.
    EXPECT_EQ(section._render->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(events->Runs(), std::vector<std::string>{"FENCE_MANAGER_INITED"});
    EXPECT_TRUE(runs[1]->GetGameObject().ActiveSelf());  // the runs are switched on

    Touch(section);
    EXPECT_TRUE(section._render->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(section.Complete());  // still popping up
    // Long enough for the pop to finish; the other tests wait the same time after a touch.
    Seconds(0.35f);
    EXPECT_TRUE(section.Complete());
    EXPECT_FALSE(section._shadow->ActiveInHierarchy());
    EXPECT_EQ(section._render->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(events->Count("FENCE_COMPLETE"), 1);

    // A second touch does nothing: its trigger is off.
    cursor->GetTransform().SetPosition({0, 5, -5});
    // The tool has to leave the section first, or the second touch would only continue the first
    // contact.
    Frames(2);
    Touch(section);
    Seconds(0.35f);
    EXPECT_EQ(events->Count("FENCE_COMPLETE"), 1);
}

TEST_F(FenceTest, SectionsMakeRunsAndRunsTheFenceOnce) {
    Start();
    for (Fence* section : sections) {
        Touch(*section);
        Seconds(0.35f);
    }
    // Runs merges neighbouring repeats into one entry, so the three sections of a run appear as a
    // single FENCE_COMPLETE; the count below confirms all six.
    EXPECT_EQ(events->Runs(),
              (std::vector<std::string>{"FENCE_MANAGER_INITED", "FENCE_COMPLETE",
                                        "FENCE_COMPOSITE_COMPLETE", "FENCE_COMPLETE",
                                        "FENCE_COMPOSITE_COMPLETE", "FENCE_FULL_COMPLETE"}));
    // Entry 0 is the start and entries 1 to 3 are the first run's sections, so entry 4 is the
    // run's own event, with the run attached.
    EXPECT_EQ(events->heard[4].second, runs[0]);
    EXPECT_EQ(events->Count("FENCE_COMPLETE"), 6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->SelfCompleted());
    Seconds(0.35f);  // the tool shrinks away
    EXPECT_FALSE(cursor->GetGameObject().ActiveSelf());
    Seconds(2.5f);  // the watcher's later looks change nothing
    EXPECT_EQ(events->Count("FENCE_FULL_COMPLETE"), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(FenceTest, ARunHearsOnlyItsOwnSections) {
    Start();
    // Marking the sections directly does not tell the runs, so each run learns of it only through
    // the calls below.
    for (Fence* section : sections)
        section->SetComplete(true);
    runs[0]->OnCompleteFence(sections[4]);  // another run's section
    EXPECT_FALSE(runs[0]->Complete());
    runs[0]->OnCompleteFence(sections[1]);
    EXPECT_TRUE(runs[0]->Complete());
    runs[0]->OnCompleteFence(sections[1]);  // once complete, a run stays quiet
    EXPECT_EQ(events->Count("FENCE_COMPOSITE_COMPLETE"), 1);
}

TEST_F(FenceTest, AFenceWithNothingLeftEndsAtOnce) {
    // With both runs destroyed there is no section whose completion could end the phase, so it
    // must end by the first frame after Init.
    for (FenceComposite* run : runs)
        engine->DestroyImmediate(run->GetGameObject());
    Start();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events->Runs(),
              (std::vector<std::string>{"FENCE_MANAGER_INITED", "FENCE_FULL_COMPLETE"}));
}

TEST_F(FenceTest, TheGuideWalksTheToolAlongEveryGhost) {
    auto& guide = manager->GetGameObject().AddComponent<FenceGuide>();
    cursor->_sence = 0.01f;
    Start();
    // The 30 seconds are a limit; the play is over as soon as the phase completes.
    PlayWith(guide, 30.0f, [&] { return completions > 0; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events->Count("FENCE_COMPLETE"), 6);
    // The condition never holds, so the guide gets another half second after completion, in which
    // it must release the pointer.
    PlayWith(guide, 0.5f, [] { return false; });
    EXPECT_FALSE(engine->GetInput().PointerHeld());  // the finger lets go at the end
}

}  // namespace
}  // namespace job_test
