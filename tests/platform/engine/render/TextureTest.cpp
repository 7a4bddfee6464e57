#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/render/Texture.h"

namespace engine::test {
namespace {

void ExpectColor(const Color& actual, const Color& expected) {
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], 1e-6f) << "channel " << channel;
}

TEST(TextureTest, PixelsAreStoredInEightBitSteps) {
    struct Case {
        Color written;
        Color read;
    };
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

TEST(TextureTest, CoordinatesOutsideAreTakenInByTheWrapMode) {
    struct Case {
        TextureWrap wrap;
        int x, y;
        int storedX, storedY;
    };
    const Case cases[] = {
        {TextureWrap::Clamp, -1, 2, 0, 2}, {TextureWrap::Clamp, 9, 9, 3, 2},
        {TextureWrap::Clamp, 1, -5, 1, 0}, {TextureWrap::Repeat, -1, 2, 3, 2},
        {TextureWrap::Repeat, 4, 3, 0, 0}, {TextureWrap::Repeat, 9, -4, 1, 2},
    };
    for (const Case& c : cases) {
        Texture texture(4, 3);
        texture.SetWrap(c.wrap);
        texture.SetPixel(c.x, c.y, {1, 1, 1, 1});
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                const float expected = x == c.storedX && y == c.storedY ? 1.0f : 0.0f;
                EXPECT_EQ(texture.GetPixel(x, y).r, expected)
                    << "write at " << c.x << "," << c.y << " read at " << x << "," << y;
            }
        }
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
    texture.Apply();
    EXPECT_EQ(texture.Version(), 2u);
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
