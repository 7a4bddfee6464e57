#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/engine/render/MeshShapes.h"

namespace engine::test {
namespace {

// A round tub, open at the top: outer floor, a crease, the outer wall, the lip, the inner
// wall down and the inner floor back to the axis.
std::shared_ptr<Mesh> TubLathe() {
    // Each point is a radius and a height, turned about the y axis in eight segments. The repeated
    // point (0.5, 0) gives two rings in one place, so floor and wall can have different normals
    // there.
    const std::vector<glm::vec2> profile = {{0, 0},    {0.5f, 0},    {0.5f, 0}, {0.5f, 1},
                                            {0.4f, 1}, {0.4f, 0.1f}, {0, 0.1f}};
    return LatheMesh(profile, 8);
}

// One row of the shape table. The mesh is made by a function, so it is built inside the test that
// uses it and not when the table is set up.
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
         // Faces do not share corners, because each needs its own normal: six times four vertices,
         // and two triangles per face.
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
    // Six knots per axis (two steps of rounding each side, the flat span between).
    {"rounded box",
     [] {
         return RoundedBoxMesh({2, 1, 3}, 0.25f, 2);
     },
     6 * 36, 6 * 50},
    // Roundings that meet share their middle line: five knots per axis.
    {"rounded box all round",
     [] {
         return RoundedBoxMesh({1, 1, 1}, 0.5f, 2);
     },
     6 * 25, 6 * 32},
    {"rounded box without radius",
     [] {
         return RoundedBoxMesh({2, 1, 3}, 0.0f);
     },
     24, 12},
    // Six faces and the eight bevels round the front and the back, a quad each.
    {"bevelled front box",
     [] {
         return BevelledFrontBoxMesh({0.6f, 0.3f, 0.2f}, 0.03f);
     },
     14 * 4, 14 * 2},
    // Seven profile points; the crease adds no triangles and each end on the axis a fan.
    {"open tub", [] { return TubLathe(); }, 7 * 9, 8 + 16 * 3 + 8},
    {"cone", [] { return ConeMesh(0.5f, 1.0f, 6); }, 4 * 7, 6 + 6},
    {"capsule", [] { return CapsuleMesh(0.25f, 1.0f, 6, 2); }, 6 * 7, 6 + 12 * 3 + 6},
    {"torus", [] { return TorusMesh(0.5f, 0.1f, 8, 4); }, 5 * 9, 4 * 16},
    {"half torus", [] { return TorusMesh(0.5f, 0.1f, 8, 4, 180.0f); }, 5 * 9, 4 * 16},
};

// Runs the shared checks on each row of the table. The two torus rows expect equal counts, because
// a shorter sweep is cut into the same number of segments.
class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapeTest, HasItsCountsAndEveryAttributePerVertex) {
    const auto mesh = GetParam().make();
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_EQ(mesh->VertexCount(), GetParam().vertices);
    EXPECT_EQ(mesh->TriangleCount(), GetParam().triangles);
    EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    EXPECT_EQ(mesh->Uv().size(), mesh->Vertices().size());
    ASSERT_EQ(mesh->Colors().size(), mesh->Vertices().size());
    // Shapes start out white, so multiplying by a tint gives just the tint.
    for (const Color& color : mesh->Colors())
        EXPECT_EQ(color, Color(1.0f));
}

TEST_P(MeshShapeTest, TextureCoordinatesSpanTheWholeSquare) {
    const auto mesh = GetParam().make();
    // The running minimum starts at the top of the range and the maximum at the bottom, so the
    // first coordinate replaces both.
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
    // Compared exactly: the repeated seam has to carry a full 1, not wrap round to 0.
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
        // The length of the cross product is twice the triangle's area. A triangle with two
        // corners in the same place, as at a pole, would come out as zero.
        EXPECT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3;
        // Corner normals of a smooth surface lean away from the flat face, so their sum is
        // compared, and only for its side.
        EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f)
            << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& shape) {
                             std::string name = shape.param.name;
                             // GoogleTest does not accept spaces in the names of parameterized
                             // tests. The names must still differ once the spaces are gone.
                             std::erase(name, ' ');
                             return name;
                         });

TEST(MeshShapeSizeTest, ShapesReachTheirSizeAndNoFurther) {
    const auto box = BoxMesh({2, 1, 3});
    glm::vec3 high(0.0f);
    for (const glm::vec3& p : box->Vertices())
        high = glm::max(high, glm::abs(p));
    // Shapes are centred on the origin, so the farthest vertex lies at half the size on each axis.
    EXPECT_EQ(high, glm::vec3(1.0f, 0.5f, 1.5f));

    const auto sphere = SphereMesh(0.75f, 8, 4);
    for (const glm::vec3& p : sphere->Vertices())
        EXPECT_NEAR(glm::length(p), 0.75f, 1e-5f);

    const auto cylinder = CylinderMesh(0.5f, 2.0f, 6);
    for (const glm::vec3& p : cylinder->Vertices()) {
        // Side and caps have vertices only on the two end planes, at half the height of 2.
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

// For each vertex, a point inside the solid behind it: its normal must point away from it.
struct InsideCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Takes the vertex and returns the point its normal has to face away from, which lets shapes
    // that no single centre suits use the same check.
    std::function<glm::vec3(const glm::vec3&)> insideBehind;
};

TEST(MeshShapeNormalTest, NormalsPointOutOfTheSolid) {
    // The origin serves for the box and the cone, which are convex and contain it. The capsule's
    // core reaches only 0.25 each way, half its height of 1 less the radius. The torus has no
    // vertex on the axis, so the direction there can be normalized.
    const auto centre = [](const glm::vec3&) { return glm::vec3(0.0f); };
    const InsideCase cases[] = {
        {"rounded box",
         [] {
             return RoundedBoxMesh({2, 1, 3}, 0.25f, 2);
         },
         centre},
        {"cone", [] { return ConeMesh(0.5f, 1.0f, 6); }, centre},
        // The nearest point of the core segment.
        {"capsule", [] { return CapsuleMesh(0.25f, 1.0f, 6, 2); },
         [](const glm::vec3& p) { return glm::vec3(0, std::clamp(p.y, -0.25f, 0.25f), 0); }},
        // The nearest point of the ring the tube runs round.
        {"torus", [] { return TorusMesh(0.5f, 0.1f, 8, 4); },
         [](const glm::vec3& p) { return 0.5f * glm::normalize(glm::vec3(p.x, 0, p.z)); }},
    };
    for (const InsideCase& c : cases) {
        const auto mesh = c.make();
        for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
            const glm::vec3 p = mesh->Vertices()[i];
            EXPECT_GT(glm::dot(mesh->Normals()[i], p - c.insideBehind(p)), 0.0f)
                << c.name << " vertex " << i;
        }
    }
}

TEST(MeshShapeNormalTest, TubWallsFaceAwayFromTheirSolidAndTheCreaseIsSharp) {
    const auto tub = TubLathe();
    int outer = 0;
    int inner = 0;
    for (std::size_t i = 0; i < tub->Vertices().size(); ++i) {
        const glm::vec3 p = tub->Vertices()[i];
        const glm::vec3 n = tub->Normals()[i];
        const float r = glm::length(glm::vec2(p.x, p.z));
        // Vertices on the axis have no outward direction, and dividing by their radius would be a
        // division by zero.
        if (r < 1e-4f) continue;
        const glm::vec3 radial = glm::vec3(p.x, 0, p.z) / r;
        if (p.y > 0.5f && p.y < 1.0f - 1e-4f) continue;  // no wall vertices mid-height
        if (std::abs(r - 0.5f) < 1e-4f && std::abs(p.y) < 1e-4f) {
            // The crease: one ring faces down with the floor, the other out with the wall.
            EXPECT_TRUE(glm::dot(n, glm::vec3(0, -1, 0)) > 0.999f || glm::dot(n, radial) > 0.999f)
                << "vertex " << i;
            ++outer;
        }
        if (std::abs(r - 0.4f) < 1e-4f && std::abs(p.y - 0.1f) < 1e-4f) {
            // The inner foot: between the inner wall (facing the axis) and the inner floor.
            EXPECT_LT(glm::dot(n, radial), 0.0f) << "vertex " << i;
            // The foot has one ring of smooth normals, so they point partly towards the axis and
            // partly up.
            EXPECT_GT(n.y, 0.0f) << "vertex " << i;
            ++inner;
        }
    }
    // Eight segments with the seam repeated give nine vertices a ring: two rings at the crease,
    // one at the inner foot. The counts also make sure that the checks in the loop were reached.
    EXPECT_EQ(outer, 2 * 9);
    EXPECT_EQ(inner, 9);
}

TEST(MeshShapeSizeTest, NewShapesReachTheirSizeAndNoFurther) {
    const auto expectBounds = [](const Mesh& mesh, glm::vec3 min, glm::vec3 max) {
        // Compares both corners of the bounds, so a shape that is too small fails just as one that
        // is too large.
        EXPECT_NEAR(glm::distance(mesh.LocalBounds().min, min), 0.0f, 1e-5f) << mesh.Name();
        EXPECT_NEAR(glm::distance(mesh.LocalBounds().max, max), 0.0f, 1e-5f) << mesh.Name();
    };
    expectBounds(*RoundedBoxMesh({2, 1, 3}, 0.25f, 2), {-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f});
    // Eight segments put vertices on both the x and the z axis, so the bounds reach the full
    // radius. With six, the z extent would stop at about 0.217 of 0.25.
    expectBounds(*CapsuleMesh(0.25f, 1.0f, 8, 2), {-0.25f, -0.5f, -0.25f}, {0.25f, 0.5f, 0.25f});
    expectBounds(*ConeMesh(0.5f, 2.0f, 8), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f});
    // The ring's radius of 0.5 and the tube's of 0.1 add up to 0.6 sideways; only the tube counts
    // for the height.
    expectBounds(*TorusMesh(0.5f, 0.1f, 8, 4), {-0.6f, -0.1f, -0.6f}, {0.6f, 0.1f, 0.6f});
    // Half a ring turns from +x through +z to -x.
    expectBounds(*TorusMesh(0.5f, 0.1f, 8, 4, 180.0f), {-0.6f, -0.1f, 0}, {0.6f, 0.1f, 0.6f});

    // The rounded edge is a quarter circle round the core box.
    const auto rounded = RoundedBoxMesh({2, 1, 3}, 0.25f, 3);
    for (const glm::vec3& p : rounded->Vertices()) {
        // The core box is the half size less the radius, such as 1 - 0.25 = 0.75 along x. Clamping
        // a vertex to it gives the nearest core point, which must be one radius away, on flat
        // faces and rounded edges alike.
        const glm::vec3 core =
            glm::clamp(p, -glm::vec3(0.75f, 0.25f, 1.25f), glm::vec3(0.75f, 0.25f, 1.25f));
        EXPECT_NEAR(glm::distance(p, core), 0.25f, 1e-5f);
    }
}

TEST(MeshBuilderTest, MergedPartsKeepTheirPlaceColourAndTriangles) {
    const auto box = BoxMesh({1, 1, 1});
    const auto plane = PlaneMesh({2, 2}, 2, 1);
    // The matrix scales first and then moves: a corner at x = 0.5 goes to 1 and ends at 6.
    const glm::mat4 boxPose =
        glm::scale(glm::translate(glm::mat4(1.0f), {5, 0, 0}), glm::vec3(2, 1, 1));
    const glm::mat4 planePose = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0});
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 0.5f);
    MeshBuilder builder;
    EXPECT_TRUE(builder.Empty());
    // The order of adding is the order in the merged mesh, with the box's vertices first and the
    // plane's after them.
    builder.Add(*box, boxPose, red).Add(*plane, planePose, blue);
    const auto merged = builder.Build("Merged");

    EXPECT_EQ(merged->Name(), "Merged");
    ASSERT_TRUE(merged->IsValid());
    ASSERT_EQ(merged->VertexCount(), box->VertexCount() + plane->VertexCount());
    ASSERT_EQ(merged->TriangleCount(), box->TriangleCount() + plane->TriangleCount());
    const auto offset = static_cast<std::size_t>(box->VertexCount());
    for (std::size_t i = 0; i < merged->Vertices().size(); ++i) {
        const bool first = i < offset;
        const Mesh& part = first ? *box : *plane;
        // Finds the vertex in its own part: the box has 24, so merged vertex 25 is the plane's
        // vertex 1.
        const std::size_t j = first ? i : i - offset;
        const glm::mat4& pose = first ? boxPose : planePose;
        EXPECT_NEAR(glm::distance(merged->Vertices()[i],
                                  glm::vec3(pose * glm::vec4(part.Vertices()[j], 1.0f))),
                    0.0f, 1e-5f);
        EXPECT_EQ(merged->Colors()[i], first ? red : blue);
        EXPECT_EQ(merged->Uv()[i], part.Uv()[j]);
        // The box is stretched to twice its width, so its normals would lose their unit length if
        // they were only multiplied by the pose.
        EXPECT_NEAR(glm::length(merged->Normals()[i]), 1.0f, 1e-5f);
    }
    // The plane turned up on its edge faces +z now; the box's faces keep their axes.
    EXPECT_NEAR(glm::distance(merged->Normals()[offset], glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    for (std::size_t i = 0; i < box->Triangles().size(); ++i)
        EXPECT_EQ(merged->Triangles()[i], box->Triangles()[i]);
    for (std::size_t i = 0; i < plane->Triangles().size(); ++i) {
        // Indices of the second part are moved up by the vertices before them, so the plane's
        // index 0 becomes 24.
        EXPECT_EQ(merged->Triangles()[box->Triangles().size() + i],
                  plane->Triangles()[i] + static_cast<std::uint32_t>(offset));
    }
}

TEST(MeshBuilderTest, TrianglesStillFaceTheirNormalsWhateverThePose) {
    struct PoseCase {
        std::string name;
        glm::mat4 pose;
    };
    // Uneven scaling tilts normals if they are transformed like positions, and mirroring turns the
    // order of each triangle's corners round. The last pose does both on a turned ball, as glm
    // applies the rotation first.
    const PoseCase poses[] = {
        {"squashed", glm::scale(glm::mat4(1.0f), {3, 0.2f, 1})},
        {"mirrored", glm::scale(glm::mat4(1.0f), {-1, 1, 1})},
        {"mirrored and turned",
         glm::rotate(glm::scale(glm::mat4(1.0f), {1, -2, 1}), 0.7f, glm::vec3(0, 1, 1))},
    };
    for (const PoseCase& c : poses) {
        const auto merged = MeshBuilder().Add(*SphereMesh(0.5f, 8, 6), c.pose).Build("Posed");
        const auto& v = merged->Vertices();
        const auto& n = merged->Normals();
        const auto& t = merged->Triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // For a mirrored pose this points out of the ball only if the builder has swapped the
            // corner order back.
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f)
                << c.name << " triangle " << i / 3;
        }
        // Still out of the (deformed) ball: away from its centre.
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_GT(glm::dot(n[i], v[i]), 0.0f) << c.name << " vertex " << i;
    }
}

TEST(MeshBuilderTest, PartColoursAreTintedAndMissingAttributesFilledIn) {
    Mesh bare;  // a triangle with nothing but positions, facing +z
    bare.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bare.SetTriangles({0, 1, 2});
    auto painted = PlaneMesh();
    // One colour for each of the default plane's four vertices.
    painted->SetColors(std::vector<Color>(4, Color(0.5f, 1, 1, 1)));

    const auto merged = MeshBuilder()
                            .Add(bare, glm::mat4(1.0f), Color(0, 1, 0, 1))
                            .Add(*painted, glm::mat4(1.0f), Color(1, 0.5f, 1, 1))
                            .Build("Mixed");
    ASSERT_TRUE(merged->IsValid());
    // The bare triangle gets normals worked out from its face, zero texture coordinates, and white
    // before tinting, which leaves the tint itself.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(merged->Colors()[i], Color(0, 1, 0, 1));
        EXPECT_EQ(merged->Uv()[i], glm::vec2(0.0f));
        EXPECT_NEAR(glm::distance(merged->Normals()[i], glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    }
    // The plane's vertices follow the triangle's three. Colour and tint are multiplied channel by
    // channel: 0.5 × 1 and 1 × 0.5 both give 0.5.
    for (std::size_t i = 3; i < 7; ++i)
        EXPECT_EQ(merged->Colors()[i], Color(0.5f, 0.5f, 1, 1));
}

TEST(MeshTest, LocalBoundsFollowTheVertices) {
    Mesh mesh;
    // A mesh without vertices has bounds of zero size at the origin.
    EXPECT_EQ(mesh.LocalBounds().min, glm::vec3(0.0f));
    EXPECT_EQ(mesh.LocalBounds().max, glm::vec3(0.0f));
    mesh.SetVertices({{1, 2, 3}, {-1, 5, 0}, {0, 3, 4}});
    EXPECT_EQ(mesh.LocalBounds().min, glm::vec3(-1, 2, 0));
    EXPECT_EQ(mesh.LocalBounds().max, glm::vec3(1, 5, 4));
    // New vertices replace the bounds; they do not widen the old ones, or the minimum would still
    // be (-1, 2, 0).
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
    // The plane has four vertices, so 4 is the first index out of range. Optional attributes may
    // be empty, but once given they need one entry per vertex.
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
        // A new plane for each case, so that one change does not carry over into the next.
        auto mesh = PlaneMesh();
        c.change(*mesh);
        EXPECT_EQ(mesh->IsValid(), c.valid) << c.what;
    }
}

TEST(MeshTest, RecalculatedNormalsFaceTheFrontOfTheTriangles) {
    Mesh mesh;
    // A roof: two slopes meeting at the ridge along z, the ridge vertices shared.
    mesh.SetVertices({{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {-1, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    // The left slope's triangles both face (-1, 1, 0) and the right slope's (1, 1, 0), seen from
    // above the roof.
    mesh.SetTriangles({0, 2, 1, 0, 3, 2, 1, 2, 5, 1, 5, 4});
    mesh.RecalculateNormals();
    const auto& normals = mesh.Normals();
    ASSERT_EQ(normals.size(), 6u);
    // Eaves touch one slope; a ridge vertex sums the faces of both, one slope twice.
    const glm::vec3 expected[] = {{-1, 1, 0}, {1, 3, 0}, {-1, 3, 0},
                                  {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
    // Vertex 1 touches one left triangle and two right ones: (-1, 1, 0) + 2 × (1, 1, 0) = (1, 3,
    // 0), before normalizing.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(glm::distance(normals[i], glm::normalize(expected[i])), 0.0f, 1e-5f)
            << "vertex " << i;
    }
}

TEST(MeshTest, EveryChangeMovesTheVersion) {
    Mesh mesh;
    std::uint64_t last = mesh.Version();
    // Setting an empty triangle list on a mesh that has none still counts as a change: the version
    // follows the calls, not a comparison of the data.
    const std::function<void()> changes[] = {
        [&] { mesh.SetVertices({{0, 0, 0}}); }, [&] { mesh.SetNormals({{0, 1, 0}}); },
        [&] { mesh.SetUv({{0, 0}}); },          [&] { mesh.SetColors({Color(1.0f)}); },
        [&] { mesh.SetTriangles({}); },         [&] { mesh.RecalculateNormals(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_GT(mesh.Version(), last);
        // Moved on after each change, so each setter has to raise the version by itself.
        last = mesh.Version();
    }
}

}  // namespace
}  // namespace engine::test
