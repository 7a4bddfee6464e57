/*
 * Checks the store of named shader values and the material built on it. Values are written under a
 * name as float, vector, colour or texture and read back through a getter for the kind wanted,
 * which falls back to a default instead of failing. The material tests then show that its main
 * texture and colour are entries in that same store, and cover its keywords and render queue.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"

namespace engine::test {
namespace {

// A getter does not convert between kinds: _High holds a float, so reading it as a vector gives
// zeros and as a texture null, just as if the name were absent.
TEST(ShaderValuesTest, AbsentValuesAndValuesOfAnotherKindReadAsDefaults) {
    ShaderValues values;
    values.SetFloat("_High", 0.4f);
    values.SetVector("_MainTex_ST", {2, 2, 0.5f, 0});
    EXPECT_EQ(values.GetFloat("_High"), 0.4f);
    EXPECT_EQ(values.GetVector("_MainTex_ST"), glm::vec4(2, 2, 0.5f, 0));
    EXPECT_EQ(values.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(values.GetVector("_High"), glm::vec4(0.0f));
    EXPECT_EQ(values.GetFloat("_MainTex_ST"), 0.0f);
    EXPECT_EQ(values.GetTexture("_High"), nullptr);
}

// A value written as a colour reads back as a vector with the same four components, and the other
// way round.
TEST(ShaderValuesTest, ColoursAndVectorsAreOneValue) {
    ShaderValues values;
    values.SetColor("_Color", {1, 0.5f, 0, 1});
    EXPECT_EQ(values.GetVector("_Color"), glm::vec4(1, 0.5f, 0, 1));
    values.SetVector("_Tint", {0, 0, 1, 1});
    EXPECT_EQ(values.GetColor("_Tint"), Color(0, 0, 1, 1));
}

TEST(ShaderValuesTest, SettingANameAgainReplacesItsValueWhateverItsKind) {
    ShaderValues values;
    values.SetFloat("_UseVP", 1.0f);
    values.SetFloat("_Other", 2.0f);
    // Overwrites the entry where it stands: there are still two values, and _UseVP is still the
    // first.
    values.SetFloat("_UseVP", 0.0f);
    EXPECT_EQ(values.All().size(), 2u);
    EXPECT_EQ(values.All().front().first, "_UseVP");
    // A name has one entry whatever its kind, so the vector takes the place of the float.
    values.SetVector("_UseVP", glm::vec4(1.0f));
    EXPECT_EQ(values.GetFloat("_UseVP"), 0.0f);
    EXPECT_EQ(values.GetVector("_UseVP"), glm::vec4(1.0f));
    values.Remove("_UseVP");
    EXPECT_FALSE(values.Has("_UseVP"));
    EXPECT_TRUE(values.Has("_Other"));
}

// The main texture lives under _MainTex and the main colour under _Color, so either can be set by
// one route and read by the other. An unset colour reads as white, not as the zeros of an absent
// vector.
TEST(MaterialTest, MainTextureAndColourAreTheirNamedValues) {
    Material material("Unlit");
    EXPECT_EQ(material.MainColor(), Color(1.0f));  // white until set
    EXPECT_EQ(material.MainTexture(), nullptr);
    auto texture = std::make_shared<Texture>(8, 8);
    material.SetMainTexture(texture);
    material.SetMainColor({0, 1, 0, 1});
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
    EXPECT_EQ(material.GetColor("_Color"), Color(0, 1, 0, 1));
    material.SetTexture("_MainTex", nullptr);
    EXPECT_EQ(material.MainTexture(), nullptr);
}

// The list comes out in alphabetical order, not in the order of enabling, and a second enabling
// adds nothing. Disabling a keyword that was never on is harmless.
TEST(MaterialTest, KeywordsAreKeptSortedAndOnce) {
    Material material;
    material.EnableKeyword("ENABLE_TRAIL");
    material.EnableKeyword("ENABLE_DIST_LOD");
    material.EnableKeyword("ENABLE_TRAIL");
    EXPECT_EQ(material.Keywords(), (std::vector<std::string>{"ENABLE_DIST_LOD", "ENABLE_TRAIL"}));
    material.SetKeyword("ENABLE_DIST_LOD", false);
    material.DisableKeyword("NEVER_ON");
    EXPECT_FALSE(material.IsKeywordEnabled("ENABLE_DIST_LOD"));
    EXPECT_TRUE(material.IsKeywordEnabled("ENABLE_TRAIL"));
    EXPECT_EQ(material.Keywords().size(), 1u);
}

// The limit is tested on both sides: kRenderQueueOpaqueLast itself is still opaque, and one above
// it is transparent.
TEST(MaterialTest, QueuesAboveTheOpaqueOnesAreTransparent) {
    struct Case {
        int queue;
        bool transparent;
    };
    const Case cases[] = {{kRenderQueueGeometry, false},
                          {kRenderQueueAlphaTest, false},
                          {kRenderQueueOpaqueLast, false},
                          {kRenderQueueOpaqueLast + 1, true},
                          {kRenderQueueTransparent, true}};
    // One material goes through all the queues, so transparency has to follow each new queue.
    Material material;
    EXPECT_EQ(material.RenderQueue(), kRenderQueueGeometry);
    for (const Case& c : cases) {
        material.SetRenderQueue(c.queue);
        EXPECT_EQ(material.IsTransparent(), c.transparent) << c.queue;
    }
}

}  // namespace
}  // namespace engine::test
