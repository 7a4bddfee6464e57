/*
 * Checks the parts that turn an interface into vertices, without needing a display. Text is
 * decoded to codepoints, codepoints become glyphs in an atlas, sprite names become looks, and
 * pictures are packed into a table of texels. InterfaceBatch draws on these to build its vertex
 * list from the engine's interface. The last tests check that list for what it leaves out and for
 * allocations once it has settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/sprites/InterfacePictures.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/interface/FontFile.h"
#include "platform/render/interface/GlyphAtlas.h"
#include "platform/render/interface/InterfaceBatch.h"
#include "platform/render/interface/PictureTable.h"
#include "platform/render/interface/Sprites.h"
#include "platform/render/interface/Utf8.h"
#include "tests/support/AllocationCounter.h"

namespace render::test {
namespace {

// One row of the decoding table: the bytes go in as text, the codepoints come out as expected, and
// name becomes part of the test's name.
struct Utf8Case {
    const char* name;
    std::string_view text;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesEveryCodepointAndReplacesBadBytes) {
    const Utf8Case& c = GetParam();
    std::u32string decoded;
    // NextCodepoint moves the index on itself. It must advance even on a bad byte, or this loop
    // would not end.
    for (std::size_t at = 0; at < c.text.size();)
        decoded += NextCodepoint(c.text, at);
    EXPECT_EQ(decoded, c.expected);
}

// A bad sequence gives one U+FFFD for each byte, not one for the whole: E2 82 cut short gives two,
// and ED A0 80, which would spell the surrogate U+D800, gives three. C0 AF is an overlong form of
// '/' and must not decode to it. In the last case the space that breaks the sequence is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "Ab 1", U"Ab 1"},
                      Utf8Case{"TwoThreeAndFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                               U"\u00E9\u20AC\U0001F600"},
                      Utf8Case{"CutOffAtTheEnd", "a\xE2\x82", U"a\uFFFD\uFFFD"},
                      Utf8Case{"StrayContinuation", "\x80z", U"\uFFFDz"},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"BrokenBySpace", "\xC3 ", U"\uFFFD "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SpriteNameTest, ShapeNamesPicturesUnknownNamesAndOwnColours) {
    engine::VectorPicture disc;
    disc.AddLayer(disc.AddShapes({engine::Circle({0.0f, 0.0f}, 1.0f)}), {1, 1, 1, 1});
    engine::PictureLibrary pictures;
    pictures.Add("dot", disc);
    pictures.Add("swatch", disc);
    EXPECT_EQ(ParseSprite("", pictures).sprite, Sprite::Plain);
    EXPECT_EQ(ParseSprite("rounded", pictures).sprite, Sprite::Rounded);
    // A name has to match whole: a known name with a letter added is an unknown one.
    EXPECT_EQ(ParseSprite("roundedx", pictures).sprite, Sprite::Plain);
    const SpriteLook swatch = ParseSprite("swatch#FF8000", pictures);
    EXPECT_EQ(swatch.sprite, Sprite::Picture);
    // Layers are numbered across the library, so "dot", added first, holds layer 0 and "swatch"
    // gets layer 1.
    EXPECT_EQ(swatch.picture.firstLayer, 1);
    EXPECT_EQ(swatch.picture.layerCount, 1);
    EXPECT_FLOAT_EQ(swatch.own.r, 1.0f);
    // The middle pair of FF8000 is 0x80, which is 128 of 255.
    EXPECT_FLOAT_EQ(swatch.own.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(swatch.own.b, 0.0f);
    // A colour that does not read leaves the sprite white.
    EXPECT_EQ(ParseSprite("swatch#12345", pictures).own, engine::Color(1.0f));
    // Six characters, but the last is no hex digit; the case before it has only five digits.
    EXPECT_EQ(ParseSprite("swatch#12345g", pictures).own, engine::Color(1.0f));
}

TEST(PictureTableTest, LayersComeFirstAndPointAtTheTexelsOfTheirShapes) {
    engine::VectorPicture picture;
    const auto shapes = picture.AddShapes(
        {engine::Circle({0.0f, 0.0f}, 1.0f),
         engine::Cutting(engine::Turned(
             engine::Mirrored(engine::Capsule({0.1f, 0.2f}, {0.3f, 0.4f}, 0.05f)), 0.5f))});
    picture.AddLayer(shapes, {0.1f, 0.2f, 0.3f, 0.4f}, -0.07f);
    // Takes just the second shape of the two added above, so both layers share the capsule.
    picture.AddOwnColorLayer({shapes.first + 1, 1});
    engine::PictureLibrary pictures;
    pictures.Add("p", picture);
    PictureTable table;
    table.Pack(pictures);
    // The ten texels used here fit in one row of the table.
    ASSERT_EQ(table.Size(), glm::ivec2(PictureTable::kRow, 1));
    const auto& texels = table.Texels();
    EXPECT_EQ(texels[0], glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // First shape's texel, shape count, growth, own-colour flag. Two layers of two texels fill 0
    // to 3, so the shapes start at 4.
    EXPECT_EQ(texels[1], glm::vec4(4.0f, 2.0f, -0.07f, 0.0f));
    // The second layer's shape is the capsule. Shapes take three texels each, so it starts at 4 +
    // 3 = 7, and the final 1 marks the layer as painted in the sprite's own colour.
    EXPECT_EQ(texels[3], glm::vec4(7.0f, 1.0f, 0.0f, 1.0f));
    const glm::vec4 capsule = texels[7];
    EXPECT_EQ(capsule.x, static_cast<float>(engine::PictureShapeKind::Capsule));
    // Mirroring and cutting are bits in one number, so a shape can have both.
    EXPECT_EQ(capsule.y, static_cast<float>(kPictureShapeMirrored | kPictureShapeCuts));
    EXPECT_FLOAT_EQ(capsule.z, std::cos(0.5f));
    EXPECT_FLOAT_EQ(capsule.w, std::sin(0.5f));
    // The capsule's two ends, followed in the next texel by its radius in z.
    EXPECT_EQ(texels[8], glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(texels[9], glm::vec4(0.0f, 0.0f, 0.05f, 0.0f));
}

// Every letter of Greek and Cyrillic, as UTF-8.
std::string ManyLetters() {
    std::string text;
    // 400 codepoints, all within the two-byte range of UTF-8 (0x80 to 0x7FF). 0x370 becomes CD B0:
    // 0xC0 | 0x0D, then 0x80 | 0x30.
    for (char32_t c = 0x370; c < 0x500; ++c) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

TEST(GlyphAtlasTest, GrowingKeepsTheLettersAlreadyMade) {
    GlyphAtlas atlas(LoadInterfaceFont());
    // A copy, so that the comparison below is with the place the letter had before the atlas grew.
    const Glyph a = atlas.Get(U'A');
    // Copies a glyph's pixels row by row, one byte each. The row stride is the atlas width, read
    // afresh on each call, so it still fits after growth.
    auto cellOf = [&atlas](const Glyph& glyph) {
        std::vector<std::uint8_t> cell;
        for (int row = 0; row < glyph.size.y; ++row) {
            const auto start = atlas.Pixels().begin() + (glyph.atlasMin.y + row) * atlas.Size().x +
                               glyph.atlasMin.x;
            cell.insert(cell.end(), start, start + glyph.size.x);
        }
        return cell;
    };
    const auto before = cellOf(a);
    const int height = atlas.Size().y;
    // Takes the change made by 'A' itself, so that the later check speaks only for the new
    // letters.
    atlas.TakeChanged();
    const std::string letters = ManyLetters();
    for (std::size_t at = 0; at < letters.size();)
        atlas.Get(NextCodepoint(letters, at));
    EXPECT_GT(atlas.Size().y, height);
    EXPECT_TRUE(atlas.TakeChanged());
    EXPECT_EQ(atlas.Get(U'A').atlasMin, a.atlasMin);
    EXPECT_EQ(cellOf(a), before);
    // Without this, two blank cells would also compare as equal.
    EXPECT_GT(std::count_if(before.begin(), before.end(), [](std::uint8_t v) { return v > 128; }),
              100)
        << "the letter has ink";
}

TEST(GlyphAtlasTest, KernsPairsThatNeedIt) {
    GlyphAtlas atlas(LoadInterfaceFont());
    const Glyph& a = atlas.Get(U'A');
    const Glyph& v = atlas.Get(U'V');
    const Glyph& o = atlas.Get(U'o');
    // The slopes of A and V fit into each other, so the pair is drawn closer together; two round
    // letters need no change.
    EXPECT_LT(atlas.Kerning(a, v), 0.0f);
    EXPECT_EQ(atlas.Kerning(a, v), atlas.Kerning(a, v)) << "asked again, from memory";
    EXPECT_EQ(atlas.Kerning(o, o), 0.0f);
}

// The vertex list, without a display: what reaches the screen and what it costs.
class BatchTest : public ::testing::Test {
protected:
    // The screen and the reference resolution are the same size, so one canvas unit is one pixel.
    BatchTest() : atlas(LoadInterfaceFont()), batch(atlas) {
        engine.Cameras().GetScreen().SetSize(400, 400);
        canvas.SetReferenceResolution({400, 400});
        content::sprites::AddInterfacePictures(engine.Interface().Pictures());
    }

    // With both anchors and the pivot at the corner, the position is the element's bottom-left
    // corner and the size delta is its whole size.
    engine::GameObject& Element(glm::vec2 min, glm::vec2 size) {
        engine::GameObject& object = engine.CreateObject("e", &canvas.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(size);
        return object;
    }

    // Members are built in this order: the canvas is created in the engine, and the batch takes
    // the atlas.
    engine::Engine engine;
    engine::Canvas& canvas = engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
    GlyphAtlas atlas;
    InterfaceBatch batch;
};

TEST_F(BatchTest, ElementsOffTheScreenAddNothing) {
    Element({100, 100}, {50, 50}).AddComponent<engine::Image>();
    Element({500, 100}, {50, 50}).AddComponent<engine::Image>();
    Element({100, -90}, {50, 50}).AddComponent<engine::Image>().SetSprite("rounded");
    auto& label = Element({-300, 100}, {200, 50}).AddComponent<engine::Text>();
    label.SetText("far left");
    batch.Build(engine.Interface());
    // Two triangles for the first image alone. The others lie past the right edge, below the
    // bottom (y from -90 to -40) and past the left (x from -300 to -100).
    EXPECT_EQ(batch.Vertices().size(), 6u);
}

TEST_F(BatchTest, ASteadyInterfaceBuildsWithoutAllocating) {
    for (int i = 0; i < 50; ++i) {
        // The images end at 49 * 7 + 30 = 373, inside the 400-pixel screen, so none is skipped and
        // the whole path is measured.
        auto& image =
            Element({static_cast<float>(i * 7), 10.0f}, {30, 30}).AddComponent<engine::Image>();
        image.SetSprite(i % 2 == 0 ? "rounded" : "swatch#336699");
    }
    auto& label = Element({0, 200}, {400, 80}).AddComponent<engine::Text>();
    label.SetText("LEVEL: 12 \xC5\x81");
    // The first builds may allocate, to make glyphs and grow buffers. Only the third is counted.
    batch.Build(engine.Interface());
    batch.Build(engine.Interface());
    EXPECT_EQ(testing_support::AllocationsDuring([&] { batch.Build(engine.Interface()); }), 0);
}

}  // namespace
}  // namespace render::test
