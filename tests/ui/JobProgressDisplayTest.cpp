#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"
#include "ui/progress/JobProgressDisplay.h"

namespace ui_test {
namespace {

// A job whose progress the test sets.
class Job : public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override { return progress; }
    JobProgress progress;
};

// The display on a canvas, its source the test's job while `live` is set.
class JobProgressDisplayTest : public testing_support::GameFixture {
protected:
    JobProgressDisplayTest() {
        engine::GameObject& canvas = engine->CreateObject("Interface");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = engine->CreateObject("JobProgress", &canvas.GetTransform());
        object.AddComponent<engine::RectTransform>();
        display = &object.AddComponent<JobProgressDisplay>();
        display->_source = [this]() -> const IJobProgress* { return live ? &job : nullptr; };
        container = &engine->CreateObject("Bar", &object.GetTransform());
        container->AddComponent<engine::RectTransform>();
        display->_container = container;
        display->_fill =
            &engine->CreateObject("Fill", &container->GetTransform()).AddComponent<engine::Image>();
        display->_count =
            &engine->CreateObject("Count", &container->GetTransform()).AddComponent<engine::Text>();
        Frames(1);
    }

    std::string Label() const { return display->_count->GetText(); }
    float Fill() const { return display->_fill->FillAmount(); }

    Job job;
    bool live = false;
    JobProgressDisplay* display = nullptr;
    engine::GameObject* container = nullptr;
};

TEST_F(JobProgressDisplayTest, HiddenWhileNoJobHasProgressAndShownWhileOneHas) {
    EXPECT_FALSE(container->ActiveSelf());
    live = true;
    job.progress = JobProgress::Pieces(0, 12);
    Frames(1);
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Label(), "0 / 12");
    live = false;
    Frames(1);
    EXPECT_FALSE(container->ActiveSelf());
}

TEST_F(JobProgressDisplayTest, FillsWithTheWorkAndCountsPiecesOrPercent) {
    live = true;
    struct Case {
        JobProgress progress;
        float fill;
        const char* label;
    };
    const Case cases[] = {
        {JobProgress::Pieces(3, 12), 0.25f, "3 / 12"},
        {JobProgress::Pieces(12, 12), 1.0f, "12 / 12"},
        // More done than the job holds is shown as full, but counted as it is.
        {JobProgress::Pieces(13, 12), 1.0f, "13 / 12"},
        {JobProgress::Fraction(0.456f), 0.456f, "45 %"},
        // Floored: a job shows 100 % only once it is done.
        {JobProgress::Fraction(0.999f), 0.999f, "99 %"},
        {JobProgress::Fraction(1.0f), 1.0f, "100 %"},
        // A job with nothing to do yet is empty, not full.
        {JobProgress::Pieces(0, 0), 0.0f, "0 / 0"},
    };
    for (const Case& c : cases) {
        job.progress = c.progress;
        Frames(1);
        EXPECT_NEAR(Fill(), c.fill, 1e-5f) << c.label;
        EXPECT_EQ(Label(), c.label);
    }
}

TEST_F(JobProgressDisplayTest, TheLabelIsWrittenOnlyWhenItsNumberChanges) {
    live = true;
    job.progress = JobProgress::Pieces(4, 34);
    Frames(1);
    // A label the display did not write stays as long as the number stays.
    display->_count->SetText("untouched");
    job.progress = JobProgress{4.6f, 34.0f, true};
    Frames(1);
    EXPECT_EQ(Label(), "untouched");
    job.progress = JobProgress::Pieces(5, 34);
    Frames(1);
    EXPECT_EQ(Label(), "5 / 34");
}

TEST_F(JobProgressDisplayTest, AFrameAllocatesNothingEvenWhenTheCountChanges) {
    live = true;
    job.progress = JobProgress::Pieces(0, 500);
    Frames(2);
    int done = 0;
    const int allocations = testing_support::AllocationsDuring([&] {
        for (int frame = 0; frame < 120; ++frame) {
            job.progress = JobProgress::Pieces(done++ / 2, 500);
            engine->Step(1.0f / 60.0f);
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(Label(), "59 / 500");
}

}  // namespace
}  // namespace ui_test
