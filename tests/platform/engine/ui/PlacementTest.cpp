/*
 * Checks how anchors, pivot, size and offset, given in canvas units, become rectangles in screen
 * pixels. A table of cases covers single elements, each placed straight under the canvas on a
 * screen of a given size. The remaining tests cover nesting with scale, the canvas's own scale
 * factor, and the way back from a pixel position to an element's placement. Screen y grows upwards
 * from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/ScreenPlacement.h"
#include "tests/platform/engine/ui/InterfaceTestSupport.h"

namespace engine::test {
namespace {

void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, max.y, 1e-3f);
}

// The screen and the expected corners are in pixels, sizeDelta and anchoredPosition in canvas
// units, and anchors and pivot are fractions of the parent's and the element's own size.
struct PlacementCase {
    const char* name;
    glm::ivec2 screen;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    glm::vec2 expectedMin, expectedMax;
};

class PlacementTest : public InterfaceFixture,
                      public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, ResolvesToScreenPixels) {
    const PlacementCase& c = GetParam();
    engine.Cameras().GetScreen().SetSize(c.screen.x, c.screen.y);
    // Made without the Element helper, which would pin it to the bottom-left corner.
    auto& rect = engine.CreateObject("e", &canvas.GetTransform()).AddComponent<RectTransform>();
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(ScreenRectOf(rect.GetGameObject()), c.expectedMin, c.expectedMax);
}

// The size is the anchor span plus sizeDelta, and the pivot sits at anchoredPosition from the
// anchors. From the top right corner, the pivot is at 1080 - 10 = 1070 and the left edge 100
// further left, at 970. Stretched, the width is 1080 - 40 = 1040 about the centre 540, so 20 to
// 1060. On the half-size screen, an offset of 100 units moves the centre 50 pixels, from 270 to
// 320.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlacementCase{"CentredPoint",
                                    {1080, 2340},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {200, 100},
                                    {0, 0},
                                    {440, 1120},
                                    {640, 1220}},
                      PlacementCase{"OffsetFromTopRightCorner",
                                    {1080, 2340},
                                    {1, 1},
                                    {1, 1},
                                    {1, 1},
                                    {100, 50},
                                    {-10, -20},
                                    {970, 2270},
                                    {1070, 2320}},
                      PlacementCase{"StretchedWithInsets",
                                    {1080, 2340},
                                    {0, 0},
                                    {1, 1},
                                    {0.5f, 0.5f},
                                    {-40, -100},
                                    {0, 0},
                                    {20, 50},
                                    {1060, 2290}},
                      PlacementCase{"BottomBandStretchedAcross",
                                    {1080, 2340},
                                    {0, 0},
                                    {1, 0},
                                    {0.5f, 0},
                                    {0, 300},
                                    {0, 40},
                                    {0, 40},
                                    {1080, 340}},
                      // Half the reference width: every canvas unit is half a pixel.
                      PlacementCase{"ScaledToASmallerScreen",
                                    {540, 1170},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {200, 100},
                                    {100, 0},
                                    {270, 560},
                                    {370, 610}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(InterfaceFixture, ChildrenArePlacedInTheirParentAndScaledWithIt) {
    GameObject& parent = Element("parent", {100, 200}, {400, 200});
    parent.GetTransform().SetLocalScale({0.5f, 2.0f, 1.0f});  // about its bottom-left pivot
    ExpectRect(ScreenRectOf(parent), {100, 200}, {300, 600});

    GameObject& child = Element("child", {10, 10}, {100, 50}, &parent);
    // The parent's scale applies to the child's offset as well as its size: 10, 10 becomes 5, 20
    // from the corner 100, 200, and 100 by 50 becomes 50 by 100.
    ExpectRect(ScreenRectOf(child), {105, 220}, {155, 320});
    // An object without a rectangle of its own fills its parent.
    GameObject& filler = engine.CreateObject("filler", &child.GetTransform());
    ExpectRect(ScreenRectOf(filler), {105, 220}, {155, 320});
}

TEST_F(InterfaceFixture, ScaleFollowsWidthHeightOrABlendOfBoth) {
    engine.Cameras().GetScreen().SetSize(2160, 2340);  // twice as wide, as high
    // Width alone counts until a blend is set: 2160 is twice the reference 1080.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    canvas.SetMatchWidthOrHeight(0.5f);
    // The blend multiplies powers of the two ratios, here 2 to the 0.5 times 1 to the 0.5, about
    // 1.414; a plain average would give 1.5.
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(2.0f), 1e-5f);
}

TEST_F(InterfaceFixture, SettingTheScreenPositionMovesThePivotThere) {
    engine.Cameras().GetScreen().SetSize(540, 1170);
    GameObject& object = Element("bar", {0, 0}, {200, 40});
    auto& rect = *object.GetComponent<RectTransform>();
    // Element pins the pivot to the bottom-left corner, so it is moved to the centre before the
    // position is set.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetScreenPosition({300, 500});
    EXPECT_NEAR(rect.ScreenPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rect.ScreenPosition().y, 500, 1e-3f);
    // At half scale the 200 by 40 bar covers 100 by 20 pixels, so it reaches 50 and 10 pixels
    // either side of 300, 500.
    ExpectRect(ScreenRectOf(object), {250, 490}, {350, 510});
}

}  // namespace
}  // namespace engine::test
