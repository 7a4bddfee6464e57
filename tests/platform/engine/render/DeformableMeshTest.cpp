/*
 * Tests blending a mesh from weighted shapes, and handing the result to the renderer on the same
 * object. The fixture attaches both components and a box with two shapes, at index 0 and 1. Tests
 * then set weights and read the result, either straight from the baked mesh or after an engine
 * step through the renderer. The mesh version tells whether blending has run.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/render/DeformableMesh.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"

namespace {

// A unit box with two shapes: one lifts every vertex by 1, one pushes it 2 along x.
std::shared_ptr<engine::BlendShapeMesh> TwoShapes() {
    auto source = std::make_shared<engine::BlendShapeMesh>();
    source->base = engine::BoxMesh();
    for (const auto& [name, move] : {std::pair{"Lift", glm::vec3(0, 1, 0)}, {"Push", {2, 0, 0}}}) {
        engine::Mesh moved = *source->base;
        std::vector<glm::vec3> vertices = moved.Vertices();
        for (glm::vec3& v : vertices)
            v += move;
        moved.SetVertices(std::move(vertices));
        // AddShapeTo takes the whole moved mesh, not offsets. The order of adding fixes the
        // indices: "Lift" is 0 and "Push" is 1.
        source->AddShapeTo(name, moved);
    }
    return source;
}

class DeformableMeshTest : public ::testing::Test {
protected:
    DeformableMeshTest() {
        auto& object = engine.CreateObject("Deforming");
        renderer = &object.AddComponent<engine::MeshRenderer>();
        mesh = &object.AddComponent<engine::DeformableMesh>();
        mesh->SetSource(TwoShapes());
    }

    // Reads the blend without stepping the engine, so changed weights must show as soon as the
    // baked mesh is asked for.
    glm::vec3 FirstVertex() { return mesh->BakedMesh()->Vertices().front(); }

    engine::Engine engine;
    // Both pointers refer to components of an object in the engine above and own nothing.
    engine::MeshRenderer* renderer = nullptr;
    engine::DeformableMesh* mesh = nullptr;
};

TEST_F(DeformableMeshTest, WeightsAddTheirShapesInProportion) {
    const glm::vec3 base = mesh->Source()->base->Vertices().front();
    EXPECT_EQ(FirstVertex(), base);
    ASSERT_EQ(mesh->GetBlendShapeIndex("Push"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Twist"), -1);
    mesh->SetBlendShapeWeight(0, 50.0f);
    mesh->SetBlendShapeWeight(1, 25.0f);
    // Weights are percentages: half of the lift by 1 and a quarter of the push by 2 each give 0.5,
    // and the shapes add up.
    EXPECT_EQ(FirstVertex(), base + glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(mesh->BakedMesh()->Triangles(), mesh->Source()->base->Triangles());
}

TEST_F(DeformableMeshTest, WeightsStayWithinZeroToAHundred) {
    const glm::vec3 base = mesh->Source()->base->Vertices().front();
    mesh->SetBlendShapeWeight(0, 140.0f);
    mesh->SetBlendShapeWeight(1, -5.0f);
    // An index past the last shape is ignored, and reading it back gives 0.
    mesh->SetBlendShapeWeight(2, 50.0f);  // no such shape
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 0.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(FirstVertex(), base + glm::vec3(0, 1, 0));
}

TEST_F(DeformableMeshTest, TheRendererDrawsTheDeformedMeshBlendedOncePerFrame) {
    EXPECT_EQ(renderer->SharedMesh(), mesh->BakedMesh());
    const std::uint64_t before = renderer->SharedMesh()->Version();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->SharedMesh()->Version(), before);  // nothing changed, nothing blended
    mesh->SetBlendShapeWeight(0, 10.0f);
    mesh->SetBlendShapeWeight(1, 10.0f);
    engine.Step(1.0f / 60.0f);
    const std::uint64_t once = renderer->SharedMesh()->Version();
    EXPECT_GT(once, before);
    // The unit box reaches 0.5 up, and a tenth of the lift adds 0.1.
    EXPECT_NEAR(renderer->SharedMesh()->LocalBounds().max.y, 0.6f, 1e-5f);
    engine.Step(1.0f / 60.0f);
    // A step without new weights must leave the version alone, otherwise an unchanged mesh would
    // look changed.
    EXPECT_EQ(renderer->SharedMesh()->Version(), once);
}

TEST(BlendShapeMeshTest, AShapeMustMoveTheBasesOwnVertices) {
    engine::BlendShapeMesh source;
    source.base = engine::BoxMesh();
    // A sphere does not have the box's vertices, so there is no vertex by vertex move to take from
    // it.
    EXPECT_THROW(source.AddShapeTo("Other", *engine::SphereMesh()), std::invalid_argument);
}

}  // namespace
