#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/render/MeshShapes.h"

namespace engine::test {
namespace {

struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    int vertices;
    int triangles;
};

// Longitude lines × latitude rings with a repeated seam; each pole band loses a triangle
// per segment. A cylinder has its side and two fans, each rim with a repeated seam.
const ShapeCase kShapes[] = {
    {"box",
     [] {
         return BoxMesh({2, 1, 3});
     },
     24, 12},
    {"sphere", [] { return SphereMesh(0.75f, 8, 4); }, 9 * 5, 8 * (2 * 4 - 2)},
    {"cylinder", [] { return CylinderMesh(0.5f, 2.0f, 6); }, 2 * 7 + 2 * 8, 6 * 2 + 6 * 2},
    {"plane",
     [] {
         return PlaneMesh({4, 2}, 3, 2);
     },
     4 * 3, 3 * 2 * 2},
    {"sphere raised to the least", [] { return SphereMesh(1, 1, 1); }, 4 * 3, 3 * 2},
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapeTest, HasItsCountsAndEveryAttributePerVertex) {
    const auto mesh = GetParam().make();
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_EQ(mesh->VertexCount(), GetParam().vertices);
    EXPECT_EQ(mesh->TriangleCount(), GetParam().triangles);
    EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    EXPECT_EQ(mesh->Uv().size(), mesh->Vertices().size());
    ASSERT_EQ(mesh->Colors().size(), mesh->Vertices().size());
    for (const Color& color : mesh->Colors())
        EXPECT_EQ(color, Color(1.0f));
}

TEST_P(MeshShapeTest, TextureCoordinatesSpanTheWholeSquare) {
    const auto mesh = GetParam().make();
    glm::vec2 low(1.0f);
    glm::vec2 high(0.0f);
    for (const glm::vec2& uv : mesh->Uv()) {
        EXPECT_GE(uv.x, 0.0f);
        EXPECT_LE(uv.x, 1.0f);
        EXPECT_GE(uv.y, 0.0f);
        EXPECT_LE(uv.y, 1.0f);
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    EXPECT_EQ(low, glm::vec2(0.0f));
    EXPECT_EQ(high, glm::vec2(1.0f));
}

TEST_P(MeshShapeTest, TrianglesHaveAreaAndFaceTheirNormals) {
    const auto mesh = GetParam().make();
    for (const glm::vec3& normal : mesh->Normals())
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& t = mesh->Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f)
            << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& shape) {
                             std::string name = shape.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(MeshShapeSizeTest, ShapesReachTheirSizeAndNoFurther) {
    const auto box = BoxMesh({2, 1, 3});
    glm::vec3 high(0.0f);
    for (const glm::vec3& p : box->Vertices())
        high = glm::max(high, glm::abs(p));
    EXPECT_EQ(high, glm::vec3(1.0f, 0.5f, 1.5f));

    const auto sphere = SphereMesh(0.75f, 8, 4);
    for (const glm::vec3& p : sphere->Vertices())
        EXPECT_NEAR(glm::length(p), 0.75f, 1e-5f);

    const auto cylinder = CylinderMesh(0.5f, 2.0f, 6);
    for (const glm::vec3& p : cylinder->Vertices()) {
        EXPECT_EQ(std::abs(p.y), 1.0f);
        EXPECT_LE(glm::length(glm::vec2(p.x, p.z)), 0.5f + 1e-5f);
    }

    const auto plane = PlaneMesh({4, 2}, 3, 2);
    for (const glm::vec3& p : plane->Vertices()) {
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_LE(std::abs(p.x), 2.0f);
        EXPECT_LE(std::abs(p.z), 1.0f);
    }
}

TEST(MeshTest, LocalBoundsFollowTheVertices) {
    Mesh mesh;
    EXPECT_EQ(mesh.LocalBounds().min, glm::vec3(0.0f));
    EXPECT_EQ(mesh.LocalBounds().max, glm::vec3(0.0f));
    mesh.SetVertices({{1, 2, 3}, {-1, 5, 0}, {0, 3, 4}});
    EXPECT_EQ(mesh.LocalBounds().min, glm::vec3(-1, 2, 0));
    EXPECT_EQ(mesh.LocalBounds().max, glm::vec3(1, 5, 4));
    mesh.SetVertices({{7, 7, 7}});
    EXPECT_EQ(mesh.LocalBounds().min, glm::vec3(7.0f));
    EXPECT_EQ(mesh.LocalBounds().max, glm::vec3(7.0f));
}

TEST(MeshTest, ValidityNeedsWholeAttributesAndIndicesThatNameVertices) {
    struct Case {
        std::string what;
        std::function<void(Mesh&)> change;
        bool valid;
    };
    const Case cases[] = {
        {"as built", [](Mesh&) {}, true},
        {"no optional attributes",
         [](Mesh& m) {
             m.SetNormals({});
             m.SetUv({});
             m.SetColors({});
         },
         true},
        {"an index past the vertices",
         [](Mesh& m) {
             m.SetTriangles({0, 1, 4});
         },
         false},
        {"indices not in threes",
         [](Mesh& m) {
             m.SetTriangles({0, 1, 2, 3});
         },
         false},
        {"uv for some vertices",
         [](Mesh& m) {
             m.SetUv({{0, 0}});
         },
         false},
        {"colours for some vertices", [](Mesh& m) { m.SetColors({Color(1.0f)}); }, false},
        {"normals for some vertices",
         [](Mesh& m) {
             m.SetNormals({{0, 1, 0}});
         },
         false},
    };
    for (const Case& c : cases) {
        auto mesh = PlaneMesh();
        c.change(*mesh);
        EXPECT_EQ(mesh->IsValid(), c.valid) << c.what;
    }
}

TEST(MeshTest, RecalculatedNormalsFaceTheFrontOfTheTriangles) {
    Mesh mesh;
    // A roof: two slopes meeting at the ridge along z, the ridge vertices shared.
    mesh.SetVertices({{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {-1, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    mesh.SetTriangles({0, 2, 1, 0, 3, 2, 1, 2, 5, 1, 5, 4});
    mesh.RecalculateNormals();
    const auto& normals = mesh.Normals();
    ASSERT_EQ(normals.size(), 6u);
    // Eaves touch one slope; a ridge vertex sums the faces of both, one slope twice.
    const glm::vec3 expected[] = {{-1, 1, 0}, {1, 3, 0}, {-1, 3, 0},
                                  {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(glm::distance(normals[i], glm::normalize(expected[i])), 0.0f, 1e-5f)
            << "vertex " << i;
    }
}

TEST(MeshTest, EveryChangeMovesTheVersion) {
    Mesh mesh;
    std::uint64_t last = mesh.Version();
    const std::function<void()> changes[] = {
        [&] { mesh.SetVertices({{0, 0, 0}}); }, [&] { mesh.SetNormals({{0, 1, 0}}); },
        [&] { mesh.SetUv({{0, 0}}); },          [&] { mesh.SetColors({Color(1.0f)}); },
        [&] { mesh.SetTriangles({}); },         [&] { mesh.RecalculateNormals(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_GT(mesh.Version(), last);
        last = mesh.Version();
    }
}

}  // namespace
}  // namespace engine::test
