/*
 * Compares the engine's mesh raycast with a brute-force search that tests every triangle, over 600
 * random rays for each of several shapes. The search works in the mesh's local space while the
 * engine is given the world-space ray, so the transform of the object is tested along with the
 * intersection. Both must agree on hit or miss, on the triangle and on the exact distance,
 * including ties on shared edges. A final count makes sure that enough rays hit something for the
 * comparison to mean anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/MeshShapes.h"

namespace engine {
namespace {

// The answer a cast must give: every triangle tested in order, keeping the nearest crossing
// and, at one distance, the later triangle.
struct Reference {
    // Index of the triangle, counted in groups of three vertex indices; -1 means nothing was hit.
    int triangle = -1;
    float distance = 0.0f;
};

// The Möller-Trumbore test: it solves for the distance t along the ray and the weights u and v of
// two corners, without computing the plane first. Origin and direction must be in the mesh's local
// space. The direction need not have unit length; t is then counted in multiples of it.
Reference TestEveryTriangle(const MeshCollider& mesh, const glm::vec3& origin,
                            const glm::vec3& direction, float maxDistance) {
    const auto& vertices = mesh.Vertices();
    const auto& triangles = mesh.Triangles();
    // Starting with the maximum distance lets one comparison below reject both crossings out of
    // range and those behind a nearer one.
    Reference nearest{-1, maxDistance};
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3& v0 = vertices[triangles[i]];
        const glm::vec3 edge1 = vertices[triangles[i + 1]] - v0;
        const glm::vec3 edge2 = vertices[triangles[i + 2]] - v0;
        const glm::vec3 p = glm::cross(direction, edge2);
        const float determinant = glm::dot(edge1, p);
        // Near zero the ray runs parallel to the triangle or the triangle has no area, and the
        // division below would blow up.
        if (std::abs(determinant) < 1e-12f) continue;
        const float inverse = 1.0f / determinant;
        const glm::vec3 s = origin - v0;
        const float u = glm::dot(s, p) * inverse;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, edge1);
        const float v = glm::dot(direction, q) * inverse;
        // The third corner's weight is 1 - u - v, so a sum above 1 lies outside the edge opposite
        // the first corner. Points exactly on an edge count as inside, which is why two neighbours
        // can both report a hit.
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = glm::dot(edge2, q) * inverse;
        // Only strictly greater is rejected, so at equal distance the later triangle replaces the
        // earlier one. With crossings at 6 in triangles 4 and 5, the result is 5. Using >= would
        // keep 4.
        if (t < 0.0f || t > nearest.distance) continue;
        nearest = {static_cast<int>(i / 3), t};
    }
    return nearest;
}

struct MeshCase {
    const char* name;
    // A function and not a mesh, so the shape is built when its test runs and not while the
    // parameter table is set up.
    std::function<std::shared_ptr<Mesh>()> mesh;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
};

class MeshRaycastTest : public testing::TestWithParam<MeshCase> {};

// Flat grids (boxes without thickness, rays through shared edges and corners), closed
// shapes hit twice, turned and scaled objects: the cast finds what testing every triangle
// finds, exactly.
TEST_P(MeshRaycastTest, FindsWhatTestingEveryTriangleFinds) {
    const MeshCase& shape = GetParam();
    Engine engine;
    GameObject& object = engine.CreateObject(shape.name);
    object.GetTransform().SetPosition(shape.position);
    object.GetTransform().SetEulerAngles(shape.euler);
    object.GetTransform().SetLocalScale(shape.scale);
    const auto mesh = shape.mesh();
    auto& collider = object.AddComponent<MeshCollider>();
    collider.SetMesh(mesh->Vertices(), mesh->Triangles(), mesh->Uv());

    Random& random = engine.GetRandom();
    const glm::mat4 toLocal = object.GetTransform().WorldToLocalMatrix();
    int hits = 0;
    for (int i = 0; i < 600; ++i) {
        // Straight down onto grid points a third of the time, else from anywhere around.
        glm::vec3 origin;
        glm::vec3 direction;
        if (i % 3 == 0) {
            // Rounding gives whole steps from -8 to 8, so the offsets are multiples of 0.25
            // between -2 and 2. They match the cell size of the 4 by 4 grid with 16 divisions,
            // which puts these rays right on its edges and corners.
            origin = shape.position + glm::vec3(std::round(random.Range(-8.0f, 8.0f)) * 0.25f, 6.0f,
                                                std::round(random.Range(-8.0f, 8.0f)) * 0.25f);
            direction = {0, -1, 0};
        } else {
            origin =
                shape.position + glm::vec3(random.Range(-6.0f, 6.0f), random.Range(-6.0f, 6.0f),
                                           random.Range(-6.0f, 6.0f));
            // Aiming at a point near the shape's centre keeps the share of hits high; fully random
            // directions would mostly miss.
            const glm::vec3 toward =
                shape.position + glm::vec3(random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f),
                                           random.Range(-1.5f, 1.5f));
            direction = glm::normalize(toward - origin);
        }
        // Short limits matter too: a ray starting 6 above the flat grid misses it when the limit
        // is below 6.
        const float maxDistance = random.Range(2.0f, 14.0f);
        // The direction goes in with w = 0, so it is turned and scaled but not moved. It is
        // deliberately not normalized again: the same t then marks the same point in both spaces,
        // so local results compare directly with world distances, even under scale.
        const Reference expected =
            TestEveryTriangle(collider, glm::vec3(toLocal * glm::vec4(origin, 1.0f)),
                              glm::vec3(toLocal * glm::vec4(direction, 0.0f)), maxDistance);
        RaycastHit hit;
        // Stops at the first disagreement, since the hit's fields have no meaning when only one
        // side found something.
        ASSERT_EQ(engine.Physics().Raycast({origin, direction}, maxDistance, hit),
                  expected.triangle >= 0)
            << "ray " << i;
        if (expected.triangle < 0) continue;
        ++hits;
        EXPECT_EQ(hit.triangleIndex, expected.triangle) << "ray " << i;
        // Compared without tolerance, so a cast that does its float arithmetic in another order
        // can fail here even if it is correct to within rounding.
        EXPECT_EQ(hit.distance, expected.distance) << "ray " << i;
    }
    // At least a quarter of the 600 rays must hit; a shape that was misplaced or empty would
    // otherwise pass with nothing but misses.
    EXPECT_GT(hits, 150);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshRaycastTest,
                         testing::Values(MeshCase{"Grid",
                                                  [] {
                                                      return PlaneMesh({4, 4}, 16, 16);
                                                  },
                                                  {0, 0, 0},
                                                  {0, 0, 0},
                                                  {1, 1, 1}},
                                         MeshCase{"TurnedGrid",
                                                  [] {
                                                      // 4 / 16 and 3 / 12 keep the cells at 0.25, but the
                                                      // turn and the uneven scale take them off the grid
                                                      // of the downward rays.
                                                      return PlaneMesh({4, 3}, 16, 12);
                                                  },
                                                  {30, 2, -40},
                                                  {10, 35, 0},
                                                  {1.5f, 1, 0.5f}},
                                         MeshCase{"Sphere",
                                                  [] { return SphereMesh(1.5f, 32, 24); },
                                                  {0, 1, 0},
                                                  {0, 0, 0},
                                                  {1, 1, 1}},
                                         MeshCase{"RoundedBox",
                                                  [] {
                                                      return RoundedBoxMesh({3, 1, 2}, 0.3f, 4);
                                                  },
                                                  {-5, 0, 5},
                                                  {0, 20, 45},
                                                  {1, 2, 1}}),
                         [](const testing::TestParamInfo<MeshCase>& shape) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return std::string(shape.param.name);
                         });

}  // namespace
}  // namespace engine
