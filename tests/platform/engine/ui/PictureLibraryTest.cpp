/*
 * Adds pictures to a PictureLibrary and follows the indices from a found picture to its layers,
 * and from a layer to its shapes, in tables that all the pictures share. Each picture gets its own
 * disc radius, so an index that leads into another picture's shapes shows up as a wrong radius.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/PictureLibrary.h"

namespace {

using engine::PictureLibrary;
using engine::VectorPicture;

// A picture of `layers` discs, each of its own shape.
VectorPicture Discs(int layers, float radius = 1.0f) {
    VectorPicture picture;
    for (int i = 0; i < layers; ++i)
        picture.AddLayer(picture.AddShapes({engine::Circle({0.0f, 0.0f}, radius)}), {1, 1, 1, 1});
    return picture;
}

TEST(PictureLibraryTest, EveryLayerPointsAtItsOwnShapesInTheSharedTables) {
    PictureLibrary pictures;
    pictures.Add("one", Discs(1));
    pictures.Add("two", Discs(2, 0.5f));
    const auto two = pictures.Find("two");
    ASSERT_TRUE(two);
    // Picture "one" takes layer 0 and shape 0, so "two" has layers 1 and 2, and its last layer
    // uses shape 2.
    EXPECT_EQ(two->firstLayer, 1);
    EXPECT_EQ(two->layerCount, 2);
    const engine::PictureLayer& last = pictures.Layers()[2];
    EXPECT_EQ(last.shapes.first, 2);
    EXPECT_FLOAT_EQ(pictures.Shapes()[static_cast<std::size_t>(last.shapes.first)].radius, 0.5f);
    EXPECT_FALSE(pictures.Find("three"));
}

TEST(PictureLibraryTest, ReplacingAPictureKeepsTheOthersWholeAndTheSameOneChangesNothing) {
    PictureLibrary pictures;
    pictures.Add("a", Discs(2));
    pictures.Add("b", Discs(1, 0.25f));
    const int version = pictures.Version();
    pictures.Add("b", Discs(1, 0.25f));
    EXPECT_EQ(pictures.Version(), version);

    pictures.Add("a", Discs(1));
    EXPECT_GT(pictures.Version(), version);
    // One layer of "a" and one of "b": the two old layers of "a" are gone. "b" is looked up afresh
    // because its indices may have moved.
    EXPECT_EQ(pictures.Layers().size(), 2u);
    const auto b = pictures.Find("b");
    ASSERT_TRUE(b);
    const engine::PictureLayer& layer = pictures.Layers()[static_cast<std::size_t>(b->firstLayer)];
    EXPECT_FLOAT_EQ(pictures.Shapes()[static_cast<std::size_t>(layer.shapes.first)].radius, 0.25f);
}

}  // namespace
