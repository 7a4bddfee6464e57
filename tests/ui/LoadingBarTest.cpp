/*
 * Runs the loading bar's timed fill as a coroutine over stepped frames and checks that the image
 * is empty, half full and full at the right moments.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/Image.h"
#include "tests/support/GameFixture.h"
#include "ui/progress/LoadingBar.h"

namespace {

class LoadingBarTest : public testing_support::GameFixture {};

TEST_F(LoadingBarTest, FillsItsImageOverItsTimeAndEndsFull) {
    engine::GameObject& object = engine->CreateObject("Loading Bar");
    auto& image = object.AddComponent<engine::Image>();
    auto& bar = object.AddComponent<LoadingBar>();
    bar._imgProgress = &image;
    bar._timeLoad = 2.0f;
    bar.Init();
    EXPECT_EQ(image.FillAmount(), 0.0f);

    bar.StartRoutine(bar.StartFakeLoading());
    Frames(60);  // one second of frames
    // 60 of the 120 frames in two seconds make one half; the tolerance allows for a frame or two
    // of offset.
    EXPECT_NEAR(image.FillAmount(), 0.5f, 1.0f / 60.0f);
    EXPECT_LT(image.FillAmount(), 1.0f);
    // 122 frames in all, two more than the fill needs, so the end must be exactly 1.
    Frames(62);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    EXPECT_EQ(bar.FillAmount(), 1.0f);
}

}  // namespace
