/*
 * Draws small interfaces with the real renderer into an offscreen target and judges them by the
 * pixels read back. The fixture lays out elements in an engine, Draw clears the target and
 * renders, and the tests then sample single pixels or count the marks inside and outside a
 * rectangle. Coordinates run from the bottom-left corner, for the canvas and the pixels alike.
 * Samples are taken a little way off the edges, since edges blend. Where no OpenGL context can be
 * made, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/sprites/InterfacePictures.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/interface/InterfaceRenderer.h"
#include "platform/render/interface/Sprites.h"
#include "tests/render_interface/OffscreenTarget.h"

namespace render::test {
namespace {

constexpr glm::ivec2 kScreen{400, 400};
constexpr glm::vec4 kBackground{0.0f, 0.0f, 0.0f, 1.0f};
// kBackground as the bytes that are read back.
const glm::ivec4 kBackgroundPixel{0, 0, 0, 255};

// Compares red, green and blue only; alpha is ignored. The tolerance is inclusive and leaves room
// for blending and rounding.
bool Near(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 8) {
    const glm::ivec4 off = glm::abs(actual - expected);
    return off.r <= tolerance && off.g <= tolerance && off.b <= tolerance;
}

// An engine whose screen and canvas are both 400 by 400 (one pixel per canvas unit), and a
// renderer drawing it into the offscreen target.
class InterfaceRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the renderer made below needs the target's OpenGL context. A skip here
        // also keeps the test body from running, so the null canvas and renderer are not touched.
        if (!target.Usable()) GTEST_SKIP() << target.Problem();
        engine.Cameras().GetScreen().SetSize(kScreen.x, kScreen.y);
        canvas = &engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
        canvas->SetReferenceResolution(glm::vec2(kScreen));
        content::sprites::AddInterfacePictures(engine.Interface().Pictures());
        renderer = std::make_unique<InterfaceRenderer>();
    }

    // An element by its bottom-left corner and size in canvas units.
    engine::GameObject& Element(const std::string& name, glm::vec2 min, glm::vec2 size,
                                engine::GameObject* parent = nullptr) {
        // Without a parent the element goes straight on the canvas. With one, its corner is
        // measured from the parent's bottom-left corner.
        engine::GameObject& object = engine.CreateObject(
            name, &(parent != nullptr ? *parent : canvas->GetGameObject()).GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(size);
        return object;
    }

    engine::Image& AddImage(const std::string& name, glm::vec2 min, glm::vec2 size,
                            engine::Color color, const std::string& sprite = "",
                            engine::GameObject* parent = nullptr) {
        auto& image = Element(name, min, size, parent).AddComponent<engine::Image>();
        image.SetColor(color);
        image.SetSprite(sprite);
        return image;
    }

    engine::Text& AddText(const std::string& text, glm::vec2 min, glm::vec2 size,
                          engine::Color color, float fontSize = 48.0f) {
        auto& label = Element("Label", min, size).AddComponent<engine::Text>();
        label.SetText(text);
        label.SetColor(color);
        label.SetFontSize(fontSize);
        return label;
    }

    // Begin binds and clears the target before the renderer draws, so each call starts from a bare
    // background and nothing is left of an earlier picture. The framebuffer may be larger than the
    // engine's screen.
    void Draw(glm::vec4 background = kBackground, glm::ivec2 framebuffer = kScreen) {
        target.Begin(framebuffer, background);
        renderer->Draw(engine.Interface(), framebuffer);
    }

    // Pixels inside and outside a rectangle (edges excluded: they blend) that differ from the
    // background by more than a little.
    struct Marks {
        int inside = 0;
        int outside = 0;
    };
    // The rectangle holds min but not max, so {0, 0} to kScreen covers the whole target and leaves
    // nothing to count as outside.
    Marks MarksAround(glm::ivec2 min, glm::ivec2 max, glm::ivec4 background) {
        const auto pixels = target.Pixels();
        Marks marks;
        for (int y = 0; y < target.Size().y; ++y) {
            for (int x = 0; x < target.Size().x; ++x) {
                // Four bytes per pixel, rows one after another from the bottom.
                const auto* p = &pixels[static_cast<std::size_t>((y * target.Size().x + x) * 4)];
                // A wider tolerance than for single pixels, so that faint blending does not count
                // as a mark.
                if (Near({p[0], p[1], p[2], p[3]}, background, 24)) continue;
                const bool inside = x >= min.x && x < max.x && y >= min.y && y < max.y;
                ++(inside ? marks.inside : marks.outside);
            }
        }
        return marks;
    }

    // Shared by the tests through one static object, so it outlives each fixture and the context
    // is still there when the renderer is destroyed.
    OffscreenTarget& target = OffscreenTarget::Get();
    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<InterfaceRenderer> renderer;
};

TEST_F(InterfaceRendererTest, RoundedImageFillsItsMiddleAndLeavesItsCornersClear) {
    AddImage("Button", {100, 140}, {200, 120}, {1, 0, 0, 1}, "rounded");
    Draw();
    EXPECT_TRUE(Near(target.Pixel({200, 200}), {255, 0, 0, 255}));
    // Near the edge midway along a side it is still solid.
    EXPECT_TRUE(Near(target.Pixel({103, 200}), {255, 0, 0, 255}));
    // The top corners are cut round, and the shadow falls below, not above.
    EXPECT_TRUE(Near(target.Pixel({100, 259}), kBackgroundPixel, 2));
    // The image covers x 100 to 300 and y 140 to 260, so these are its two topmost corner pixels.
    EXPECT_TRUE(Near(target.Pixel({299, 259}), kBackgroundPixel, 2));
}

TEST_F(InterfaceRendererTest, RoundedImageCastsASoftShadowBelowIt) {
    AddImage("Card", {100, 140}, {200, 120}, {1, 1, 1, 1}, "rounded");
    Draw({1, 1, 1, 1});
    // The card ends at y = 140: this is 4 pixels below it, and the next sample 40 below. The
    // background is white because a dark shadow would not show on black.
    const glm::ivec4 below = target.Pixel({200, 136});
    EXPECT_LT(below.r, 235) << "a shadow just below the card";
    EXPECT_TRUE(Near(target.Pixel({200, 100}), {255, 255, 255, 255}, 2)) << "and none far off";
}

TEST_F(InterfaceRendererTest, FillAmountShowsOnlyTheLeftPart) {
    // One case for each way of drawing the edge, as the cut has to work in all three.
    for (const char* sprite : {"", "rounded", "pill"}) {
        SCOPED_TRACE(sprite);
        auto& image = AddImage("Bar", {100, 150}, {200, 100}, {0, 0, 1, 1}, sprite);
        image.SetFillAmount(0.5f);
        Draw();
        EXPECT_TRUE(Near(target.Pixel({160, 200}), {0, 0, 255, 255}));
        // Half of 200 from x = 100 puts the cut at x = 200; the samples are 2 pixels to either
        // side of it.
        EXPECT_TRUE(Near(target.Pixel({198, 200}), {0, 0, 255, 255}));
        EXPECT_TRUE(Near(target.Pixel({202, 200}), kBackgroundPixel, 2));
        EXPECT_TRUE(Near(target.Pixel({260, 200}), kBackgroundPixel, 2));
        // Otherwise the next round's bar would be drawn over this one, which could hide a missing
        // part.
        engine.DestroyImmediate(image.GetGameObject());
    }
}

TEST_F(InterfaceRendererTest, InactivePanelAndDisabledImageDrawNothing) {
    engine::GameObject& panel = Element("Panel", {0, 0}, {400, 400});
    AddImage("Face", {100, 100}, {200, 200}, {1, 1, 1, 1}, "", &panel);
    auto& loose = AddImage("Loose", {0, 0}, {50, 50}, {1, 1, 1, 1});
    // Two ways of hiding: this image is switched off itself, while the other goes with its
    // inactive parent.
    loose.SetEnabled(false);
    panel.SetActive(false);
    Draw();
    EXPECT_EQ(MarksAround({0, 0}, kScreen, kBackgroundPixel).inside, 0);
    // An empty interface issues no draw call at all, rather than one with no vertices.
    EXPECT_EQ(renderer->DrawCalls(), 0);

    // Shows that the face comes back with its panel, while the image disabled on its own stays
    // hidden.
    panel.SetActive(true);
    Draw();
    EXPECT_TRUE(Near(target.Pixel({200, 200}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(target.Pixel({25, 25}), kBackgroundPixel, 2));
}

TEST_F(InterfaceRendererTest, ChildDrawsOverParentAndLaterSiblingOverEarlier) {
    auto& parent = AddImage("Parent", {100, 100}, {200, 200}, {1, 0, 0, 1});
    // Placed from the parent's corner, so on screen it covers 150 to 250 in both directions.
    AddImage("Child", {50, 50}, {100, 100}, {0, 1, 0, 1}, "", &parent.GetGameObject());
    AddImage("Sibling", {250, 250}, {100, 100}, {0, 0, 1, 1});
    Draw();
    EXPECT_TRUE(Near(target.Pixel({120, 120}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(target.Pixel({200, 200}), {0, 255, 0, 255}));
    // The sibling covers 250 to 350 and the parent 100 to 300, so this pixel lies in both and
    // shows which came last.
    EXPECT_TRUE(Near(target.Pixel({270, 270}), {0, 0, 255, 255}));
}

TEST_F(InterfaceRendererTest, TintBlendsByAlpha) {
    AddImage("Shade", {0, 0}, {400, 400}, {1, 1, 1, 0.5f});
    Draw();
    // 0.5 of white over black is 127.5 of 255.
    EXPECT_TRUE(Near(target.Pixel({200, 200}), {128, 128, 128, 255}, 3));
}

TEST_F(InterfaceRendererTest, TextMarksItsRectangleAndNothingOutside) {
    AddText("Domvale", {50, 160}, {300, 80}, {0, 0, 0, 1});
    Draw({1, 1, 1, 1});
    const Marks marks = MarksAround({50, 160}, {350, 240}, {255, 255, 255, 255});
    EXPECT_GT(marks.inside, 400);
    // Exactly none, so the label must fit its rectangle without spilling over.
    EXPECT_EQ(marks.outside, 0);
}

TEST_F(InterfaceRendererTest, TextIsCentredAndScalesWithItsFontSize) {
    auto& label = AddText("IIII", {0, 150}, {400, 100}, {0, 0, 0, 1}, 40.0f);
    Draw({1, 1, 1, 1});
    // The rectangle is the left half of the label, so "outside" counts the right half.
    const Marks small = MarksAround({0, 150}, {200, 250}, {255, 255, 255, 255});
    EXPECT_GT(small.inside, 50);
    // Centred: the right half holds as much ink as the left, within a column or two.
    EXPECT_NEAR(small.inside, small.outside, small.inside / 5);
    label.SetFontSize(80.0f);
    Draw({1, 1, 1, 1});
    const Marks large = MarksAround({0, 0}, kScreen, {255, 255, 255, 255});
    // Twice the font size gives about four times the area. Asking for three leaves room for
    // blended edges, which weigh more in small letters.
    EXPECT_GT(large.inside, 3 * (small.inside + small.outside));
}

TEST_F(InterfaceRendererTest, LettersBeyondLatin1AreMadeWhenFirstShown) {
    AddText("\xC5\x81\xD0\x96", {100, 160}, {200, 80}, {0, 0, 0, 1});  // U+0141, U+0416
    Draw({1, 1, 1, 1});
    // A letter that was left out, or drawn as a blank, would give too few marks.
    EXPECT_GT(MarksAround({100, 160}, {300, 240}, {255, 255, 255, 255}).inside, 150);
}

TEST_F(InterfaceRendererTest, LettersStillDrawAfterTheAtlasGrows) {
    AddText("AW", {100, 160}, {200, 80}, {0, 0, 0, 1});
    Draw({1, 1, 1, 1});
    // Taken while the atlas holds few letters, to be compared with the same text after many more
    // have been added.
    const int before = MarksAround({0, 0}, kScreen, {255, 255, 255, 255}).inside;
    std::string many;
    // 400 Greek and Cyrillic codepoints in two-byte UTF-8: 0x370 becomes CD B0.
    for (char32_t c = 0x370; c < 0x500; ++c) {
        many += static_cast<char>(0xC0 | (c >> 6));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    // Far to the right: measured, so its letters are made, but not drawn.
    auto& far = AddText(many, {5000, 10}, {100, 100}, {0, 0, 0, 1});
    Draw({1, 1, 1, 1});
    // Only the first label is left, so the marks can be compared with the first count, to within a
    // fiftieth. If growth had moved letters without their vertices following, the count would
    // change.
    far.SetEnabled(false);
    Draw({1, 1, 1, 1});
    // Keeps the comparison below from passing on two empty pictures.
    EXPECT_GT(before, 300);
    EXPECT_NEAR(MarksAround({0, 0}, kScreen, {255, 255, 255, 255}).inside, before, before / 50);
}

TEST_F(InterfaceRendererTest, LightTextCastsAShadowUnlessItIsTurnedOff) {
    // White letters on white leave no marks of their own, so whatever is counted is shadow.
    AddText("HHHH", {50, 160}, {300, 80}, {1, 1, 1, 1});
    Draw({1, 1, 1, 1});
    EXPECT_GT(MarksAround({0, 0}, kScreen, {255, 255, 255, 255}).inside, 100);
    renderer->SetTextShadow(false);
    Draw({1, 1, 1, 1});
    EXPECT_EQ(MarksAround({0, 0}, kScreen, {255, 255, 255, 255}).inside, 0);
}

TEST_F(InterfaceRendererTest, ManyImagesAreOneDrawCall) {
    for (int i = 0; i < 200; ++i) {
        // Twenty cells to a row, 20 pixels apart. The 200 cells fill ten rows up to y = 198, clear
        // of the text at 300.
        const glm::vec2 at{static_cast<float>(i % 20) * 20.0f, static_cast<float>(i / 20) * 20.0f};
        AddImage("Cell", at, {18, 18}, {0, 1, 0, 1}, i % 2 == 0 ? "rounded" : "circle");
    }
    AddText("200", {0, 300}, {400, 100}, {1, 1, 1, 1});
    Draw();
    // Two kinds of shape and the text share a single call, so nothing between them may need a
    // change of state.
    EXPECT_EQ(renderer->DrawCalls(), 1);
    // Cell 199 starts at (380, 180) and is 18 wide, so this is its middle.
    EXPECT_TRUE(Near(target.Pixel({389, 189}), {0, 255, 0, 255})) << "the last cell is drawn";
}

TEST_F(InterfaceRendererTest, CanvasUnitsFollowTheReferenceResolution) {
    canvas->SetReferenceResolution({800, 800});  // two units per pixel on this screen
    AddImage("Half", {400, 400}, {200, 200}, {1, 1, 1, 1});
    Draw();
    // 400 to 600 units are pixels 200 to 300, so 250 is inside and 310 is not.
    EXPECT_TRUE(Near(target.Pixel({250, 250}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(target.Pixel({310, 250}), kBackgroundPixel, 2));
}

TEST_F(InterfaceRendererTest, ScreenPixelsStretchOverALargerFramebuffer) {
    AddImage("Quarter", {0, 0}, {200, 200}, {1, 1, 1, 1});
    Draw(kBackground, kScreen * 2);
    // The image's edge at 200 screen pixels falls at 400 in a framebuffer twice as large.
    EXPECT_TRUE(Near(target.Pixel({390, 390}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(target.Pixel({410, 410}), kBackgroundPixel, 2));
}

// Every named shape and every picture of the game draws something inside its rectangle and
// nothing beyond it (a rounded rectangle's shadow is black, so it does not show on this
// background); unknown names are plain rectangles, corners included.
class SpriteTest : public InterfaceRendererTest,
                   public ::testing::WithParamInterface<std::string> {};

TEST_P(SpriteTest, DrawsInsideItsRectangle) {
    const std::string& name = GetParam();
    AddImage("Sprite", {100, 100}, {200, 200}, {1, 1, 1, 1}, name);
    Draw();
    const Marks marks = MarksAround({100, 100}, {300, 300}, kBackgroundPixel);
    // At least a tenth of the rectangle, 4000 pixels, so that thin icons pass but an almost empty
    // one does not.
    EXPECT_GT(marks.inside, 200 * 200 / 10);
    EXPECT_EQ(marks.outside, 0);
    const bool plain = ParseSprite(name, engine.Interface().Pictures()).sprite == Sprite::Plain;
    // Checks both ways: a plain sprite must fill this corner, and any other must leave it clear.
    EXPECT_EQ(Near(target.Pixel({101, 101}), {255, 255, 255, 255}), plain);
}

std::vector<std::string> SpriteNames() {
    std::vector<std::string> names{"", "no_such_sprite"};
    // Taken from the table of names itself, so a shape added there is tested without a change
    // here. The pictures below are listed by hand.
    for (const SpriteName& known : kSpriteNames)
        names.emplace_back(known.name);
    for (const char* picture : {"tick", "cross", "ad_badge", "swatch#d04030", "smile_cool",
                                "smile_thumbsup", "smile_happy", "icon_trowel", "icon_trowel_gold",
                                "icon_screwdriver", "icon_screwdriver_gold"})
        names.emplace_back(picture);
    return names;
}

INSTANTIATE_TEST_SUITE_P(All, SpriteTest, ::testing::ValuesIn(SpriteNames()),
                         [](const auto& param) {
                             // GoogleTest wants names that are not empty, are unique and hold only
                             // letters, digits and underscores. A new sprite name with any other
                             // sign would need replacing here too.
                             std::string name = param.param.empty() ? "plain" : param.param;
                             std::replace(name.begin(), name.end(), '#', '_');
                             return name;
                         });

// A picture's layers paint back to front, each its shapes' outline pushed by its growth;
// a cutting shape keeps only what lies inside it, and a frame follows the image's aspect.
TEST_F(InterfaceRendererTest, PictureLayersPaintTheirShapesBackToFront) {
    engine::VectorPicture picture;
    picture.AddLayer(picture.AddShapes({engine::Frame(0.0f)}), {1, 0, 0, 1});
    // One circle mirrored gives two discs, centred at x = -0.5 and 0.5: pixels 175 and 225 around
    // the image's middle at 200.
    picture.AddLayer(picture.AddShapes({engine::Mirrored(engine::Circle({0.5f, 0.0f}, 0.3f)),
                                        engine::Cutting(engine::HalfPlane(0.0f, true))}),
                     {0, 1, 0, 1}, 0.1f);
    engine.Interface().Pictures().Add("test_picture", picture);
    // 300 by 100: a picture unit is 50 pixels, the frame spans 3 units by 1.
    AddImage("Picture", {50, 150}, {300, 100}, {1, 1, 1, 1}, "test_picture");
    Draw();
    EXPECT_TRUE(Near(target.Pixel({60, 160}), {255, 0, 0, 255})) << "the frame's far corner";
    // 25 pixels from either centre, and the grown discs reach only 20, so the layer behind shows.
    EXPECT_TRUE(Near(target.Pixel({200, 210}), {255, 0, 0, 255})) << "between the discs";
    for (const int x : {175, 225}) {
        EXPECT_TRUE(Near(target.Pixel({x, 210}), {0, 255, 0, 255})) << "upper half at " << x;
        EXPECT_TRUE(Near(target.Pixel({x, 190}), {255, 0, 0, 255})) << "lower half cut at " << x;
    }
    // 17 pixels left of the disc's centre: beyond its radius of 0.3 (15 pixels) but within 0.3 +
    // 0.1 (20 pixels).
    EXPECT_TRUE(Near(target.Pixel({158, 205}), {0, 255, 0, 255})) << "grown by 0.1";
}

TEST_F(InterfaceRendererTest, SwatchPaintsItsDiscInItsOwnColour) {
    AddImage("Swatch", {100, 100}, {200, 200}, {1, 1, 1, 1}, "swatch#d04030");
    Draw();
    // The image's tint is white, so this colour can only come from the sprite name.
    EXPECT_TRUE(Near(target.Pixel({200, 200}), {0xd0, 0x40, 0x30, 255}));
    // 90 pixels above the middle, 10 short of the image's top edge.
    EXPECT_TRUE(Near(target.Pixel({200, 290}), {255, 255, 255, 255}, 12)) << "the white rim";
}

}  // namespace
}  // namespace render::test
