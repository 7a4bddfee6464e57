/*
 * Checks a texture that keeps its pixels as bytes: colours go in as floats through SetPixel,
 * SetPixels or Fill and come back through GetPixel as floats, or through Pixels as the raw bytes.
 * Writes change the pixels at once, but only Apply raises the version and makes the touched
 * rectangle available to ChangedSince. That is why the rectangle tests call Apply once before
 * their writes, so that version 1 stands for a copy already uploaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/render/Texture.h"

namespace engine::test {
namespace {

// The tolerance only absorbs float error: one stored step is 1/255, about 0.0039, so a channel
// that is off by a single step still fails.
void ExpectColor(const Color& actual, const Color& expected) {
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], 1e-6f) << "channel " << channel;
}

TEST(TextureTest, PixelsAreStoredInEightBitSteps) {
    struct Case {
        Color written;
        Color read;
    };
    // The read values are whole bytes over 255. Thus 0.5 * 255 = 127.5 goes up to 128, while 0.2 *
    // 255 = 51 needs no rounding.
    const Case cases[] = {
        {{1, 0, 0, 1}, {1, 0, 0, 1}},
        {{0.5f, 0.5f, 0.5f, 1}, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {{0.2f, 0.0f, 1.0f, 0.0f}, {51 / 255.0f, 0, 1, 0}},
        {{-1.0f, 2.0f, 0.0f, 1.5f}, {0, 1, 0, 1}},  // out of range: clamped
    };
    Texture texture(4, 4);
    for (const Case& c : cases) {
        texture.SetPixel(2, 1, c.written);
        ExpectColor(texture.GetPixel(2, 1), c.read);
        ExpectColor(texture.GetPixel(1, 2), Color(0.0f));  // row and column not swapped
    }
}

// Every step of the byte range, its halves and the floats either side of them round to the
// nearest step, halves up; what is not a number stores 0.
TEST(TextureTest, ChannelsRoundToTheNearestStepWithHalvesUp) {
    Texture texture(1, 1);
    // Gives the byte that a red value was stored as. GetPixel returns that byte over 255, so
    // multiplying by 255 and rounding recovers it in spite of float error.
    const auto stored = [&](float value) {
        texture.SetPixel(0, 0, {value, 0, 0, 1});
        return std::lround(texture.GetPixel(0, 0).r * 255.0f);
    };
    // Counting in quarters reaches each whole step and each half exactly; quarter 510, for
    // example, is 127.5, which must store 128.
    for (int quarter = 0; quarter <= 4 * 255; ++quarter) {
        const float scaled = static_cast<float>(quarter) / 4.0f;
        for (const float near :
             {std::nextafter(scaled, 0.0f), scaled, std::nextafter(scaled, 256.0f)}) {
            // The division can round across a half, so the expected byte is worked out from this
            // value and not from the scaled one. The clamp covers the neighbour just above 255.
            const float value = near / 255.0f;
            EXPECT_EQ(stored(value), std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f))
                << "value " << value;
        }
    }
    EXPECT_EQ(stored(std::numeric_limits<float>::quiet_NaN()), 0);
}

// A run of one colour, inside, across an edge and beyond it, leaves the pixels and the
// changed rectangle that setting its pixels one by one leaves.
TEST(TextureTest, ARunSetsWhatItsPixelsSetOneByOneWould) {
    struct Case {
        TextureWrap wrap;
        int x, y, count;
    };
    // On 8 columns the clamped run from 5 lands on 5, 6 and then 7 four times, and the repeated
    // run from 6 on 6, 7, 0, 1, 2. Ten pixels from 3 go round the whole row and write columns 3
    // and 4 twice. A count of 0 must change nothing.
    const Case cases[] = {
        {TextureWrap::Clamp, 1, 2, 3},   {TextureWrap::Clamp, 5, 1, 6},
        {TextureWrap::Clamp, -3, -1, 5}, {TextureWrap::Repeat, 6, 3, 5},
        {TextureWrap::Repeat, -2, 9, 3}, {TextureWrap::Repeat, 3, 0, 10},
        {TextureWrap::Clamp, 2, 2, 0},
    };
    const Color paint{0.3f, 0.6f, 0.9f, 1.0f};
    for (const Case& c : cases) {
        Texture run(8, 6);
        Texture single(8, 6);
        // Both textures start from version 1, so ChangedSince(1) below holds only the writes being
        // compared.
        for (Texture* texture : {&run, &single}) {
            texture->SetWrap(c.wrap);
            texture->Apply();
        }
        run.SetPixels(c.x, c.y, c.count, paint);
        for (int i = 0; i < c.count; ++i)
            single.SetPixel(c.x + i, c.y, paint);
        run.Apply();
        single.Apply();
        const auto rgba = [](const Rgba8& p) { return std::array{p.r, p.g, p.b, p.a}; };
        for (std::size_t i = 0; i < run.Pixels().size(); ++i)
            ASSERT_EQ(rgba(run.Pixels()[i]), rgba(single.Pixels()[i]))
                << "pixel " << i << " of run at " << c.x;
        const auto rect = [](const PixelRect& r) {
            return std::array{r.x, r.y, r.width, r.height};
        };
        // A run that wraps touches both ends of its row, so the rectangle round it spans all 8
        // columns although the middle ones were not written.
        EXPECT_EQ(rect(run.ChangedSince(1)), rect(single.ChangedSince(1))) << "run at " << c.x;
    }
}

TEST(TextureTest, CoordinatesOutsideAreTakenInByTheWrapMode) {
    struct Case {
        TextureWrap wrap;
        int x, y;
        int storedX, storedY;
    };
    // The texture has 4 columns and 3 rows. Under Repeat, column 9 becomes 1 and row -4 becomes 2;
    // the remainder operator alone would give -1 for that row, so negative coordinates need their
    // own handling.
    const Case cases[] = {
        {TextureWrap::Clamp, -1, 2, 0, 2}, {TextureWrap::Clamp, 9, 9, 3, 2},
        {TextureWrap::Clamp, 1, -5, 1, 0}, {TextureWrap::Repeat, -1, 2, 3, 2},
        {TextureWrap::Repeat, 4, 3, 0, 0}, {TextureWrap::Repeat, 9, -4, 1, 2},
    };
    for (const Case& c : cases) {
        Texture texture(4, 3);
        texture.SetWrap(c.wrap);
        texture.SetPixel(c.x, c.y, {1, 1, 1, 1});
        // Reading the whole texture also catches a write that landed in a second place.
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                const float expected = x == c.storedX && y == c.storedY ? 1.0f : 0.0f;
                EXPECT_EQ(texture.GetPixel(x, y).r, expected)
                    << "write at " << c.x << "," << c.y << " read at " << x << "," << y;
            }
        }
        // Reads go through the same wrap mode, so the outside coordinate finds the pixel it wrote.
        EXPECT_EQ(texture.GetPixel(c.x, c.y).r, 1.0f);
    }
}

TEST(TextureTest, OnlyApplyMovesTheVersion) {
    Texture texture(2, 2, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(texture.Version(), 0u);
    texture.SetPixel(0, 0, {1, 0, 0, 1});
    texture.Fill({0, 0, 1, 1});
    EXPECT_EQ(texture.Version(), 0u);
    texture.Apply();
    EXPECT_EQ(texture.Version(), 1u);
    // An Apply with nothing new to publish still counts as a version.
    texture.Apply();
    EXPECT_EQ(texture.Version(), 2u);
}

// What an uploader holding `since` must send again after the writes and Applies of a case.
TEST(TextureTest, AppliesRememberTheRectangleTheirWritesTouched) {
    // The functions capture nothing, which lets them be held as plain function pointers.
    struct Case {
        const char* what;
        void (*writes)(Texture&);
        std::uint64_t since;
        PixelRect changed;
    };
    const Case cases[] = {
        {"one pixel",
         [](Texture& t) {
             t.SetPixel(3, 2, {1, 1, 1, 1});
             t.Apply();
         },
         1,
         {3, 2, 1, 1}},
        {"two corners of one Apply",
         [](Texture& t) {
             // The two pixels span columns 2 to 6 and rows 1 to 4, hence one rectangle at 2, 1
             // that is 5 wide and 4 high.
             t.SetPixel(6, 1, {1, 1, 1, 1});
             t.SetPixel(2, 4, {1, 1, 1, 1});
             t.Apply();
         },
         1,
         {2, 1, 5, 4}},
        {"two Applies behind",
         [](Texture& t) {
             // Version 1 misses both Applies, so the answer is the union of their rectangles:
             // columns 0 to 1 and rows 0 to 5.
             t.SetPixel(0, 0, {1, 1, 1, 1});
             t.Apply();
             t.SetPixel(1, 5, {1, 1, 1, 1});
             t.Apply();
         },
         1,
         {0, 0, 2, 6}},
        {"up to date",
         [](Texture& t) {
             // This Apply makes version 2, the one already held, so nothing is left to send.
             t.SetPixel(0, 0, {1, 1, 1, 1});
             t.Apply();
         },
         2,
         {}},
        {"clamped onto the edge",
         [](Texture& t) {
             t.SetPixel(-4, 9, {1, 1, 1, 1});
             t.Apply();
         },
         1,
         {0, 5, 1, 1}},
        {"a fill",
         [](Texture& t) {
             t.Fill({0, 0, 1, 1});
             t.Apply();
         },
         1,
         {0, 0, 8, 6}},
        {"an Apply without writes", [](Texture& t) { t.Apply(); }, 1, {}},
        {"too far behind to remember",
         [](Texture& t) {
             // The union of these six pixels would be only 6 by 1. Getting the full 8 by 6 shows
             // that the early rectangles are no longer kept and that the fallback is to send
             // everything.
             for (int i = 0; i < 6; ++i) {
                 t.SetPixel(i, 0, {1, 1, 1, 1});
                 t.Apply();
             }
         },
         1,
         {0, 0, 8, 6}},
        {"as made, before any Apply",
         [](Texture& t) {
             // Version 0 lies before the empty first Apply, which adds nothing to the union.
             t.SetPixel(1, 1, {1, 1, 1, 1});
             t.Apply();
         },
         0,
         {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Texture texture(8, 6);
        texture.Apply();  // version 1: what the uploader holds
        c.writes(texture);
        EXPECT_EQ(texture.ChangedSince(c.since), c.changed) << c.what;
    }
}

TEST(TextureTest, FillAndTheStartColourCoverEveryPixel) {
    Texture texture(3, 2, {0.5f, 0.5f, 0.5f, 1});
    for (const Rgba8& pixel : texture.Pixels())
        EXPECT_EQ(pixel, (Rgba8{128, 128, 128, 255}));
    texture.Fill({0, 0, 1, 1});
    ASSERT_EQ(texture.Pixels().size(), 6u);
    for (const Rgba8& pixel : texture.Pixels())
        EXPECT_EQ(pixel, (Rgba8{0, 0, 255, 255}));
}

TEST(TextureTest, PixelsAreStoredRowByRowFromRowZero) {
    Texture texture(3, 2);
    texture.SetPixel(2, 1, {1, 1, 1, 1});
    // The index is y * width + x = 1 * 3 + 2 = 5; with the rows stored in the opposite order it
    // would be 2.
    EXPECT_EQ(texture.Pixels()[5], (Rgba8{255, 255, 255, 255}));
}

TEST(TextureTest, ACopyIsIndependent) {
    Texture original(2, 2);
    Texture copy = original;
    copy.SetPixel(0, 0, {1, 1, 1, 1});
    EXPECT_EQ(original.GetPixel(0, 0).r, 0.0f);
    EXPECT_EQ(copy.GetPixel(0, 0).r, 1.0f);
}

TEST(TextureTest, ASizeBelowOnePixelIsRefused) {
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture(4, -1), std::invalid_argument);
}

}  // namespace
}  // namespace engine::test
