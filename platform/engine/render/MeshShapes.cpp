#include "platform/engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Collects vertices and triangles, then hands them to a mesh.
struct MeshParts {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& texel) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texel);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        triangles.insert(triangles.end(), {a, b, c});
    }

    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetColors(std::vector<Color>(vertices.size(), Color(1.0f)));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Two triangles per cell of a grid of (columns + 1) × (rows + 1) vertices stored row by row
// from `first`. They face cross(row step, column step), a step being the way from one vertex
// to the next row's or column's.
void GridTriangles(MeshParts& parts, std::uint32_t first, int columns, int rows) {
    const auto width = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(row) * width +
                                    static_cast<std::uint32_t>(column);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + width + 1;
            const std::uint32_t d = a + width;
            parts.Triangle(a, d, c);
            parts.Triangle(a, c, b);
        }
    }
}

float Fraction(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace

std::shared_ptr<Mesh> BoxMesh(const glm::vec3& size) {
    const glm::vec3 extents = size * 0.5f;
    constexpr std::array<glm::vec3, 6> kFaces = {
        glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
        glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1),
    };
    MeshParts parts;
    for (const glm::vec3& normal : kFaces) {
        // Face axes with cross(u, v) = normal, so that the grid winds to the front.
        const glm::vec3 v = normal.y != 0.0f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, normal);
        const auto first = static_cast<std::uint32_t>(parts.vertices.size());
        for (int t = 0; t <= 1; ++t) {
            for (int s = 0; s <= 1; ++s) {
                const float along = static_cast<float>(2 * s - 1);
                const float up = static_cast<float>(2 * t - 1);
                parts.Add((normal + along * u + up * v) * extents, normal,
                          glm::vec2(static_cast<float>(s), static_cast<float>(t)));
            }
        }
        // Each triangle turns from u towards v, so cross(u, v) = normal is its front.
        parts.Triangle(first, first + 1, first + 3);
        parts.Triangle(first, first + 3, first + 2);
    }
    return parts.Build("Box");
}

std::shared_ptr<Mesh> SphereMesh(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshParts parts;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * Fraction(ring, rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = kTau * Fraction(segment, segments);
            const glm::vec3 normal(std::sin(polar) * std::cos(around), -std::cos(polar),
                                   std::sin(polar) * std::sin(around));
            parts.Add(normal * radius, normal,
                      glm::vec2(Fraction(segment, segments), Fraction(ring, rings)));
        }
    }
    // Bands between latitude rings; at each pole one corner of every quad collapses, so the
    // triangle that would have no area is left out.
    const auto width = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const std::uint32_t a =
                static_cast<std::uint32_t>(ring) * width + static_cast<std::uint32_t>(segment);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + width + 1;
            const std::uint32_t d = a + width;
            if (ring > 0) parts.Triangle(a, c, b);
            if (ring < rings - 1) parts.Triangle(a, d, c);
        }
    }
    return parts.Build("Sphere");
}

std::shared_ptr<Mesh> CylinderMesh(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    MeshParts parts;
    for (int row = 0; row <= 1; ++row) {
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = kTau * Fraction(segment, segments);
            const glm::vec3 normal(std::cos(around), 0.0f, std::sin(around));
            parts.Add(normal * radius + glm::vec3(0, row == 0 ? -half : half, 0), normal,
                      glm::vec2(Fraction(segment, segments), static_cast<float>(row)));
        }
    }
    GridTriangles(parts, 0, segments, 1);
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0, side, 0);
        const std::uint32_t centre = parts.Add(normal * half, normal, glm::vec2(0.5f));
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = kTau * Fraction(segment, segments);
            const glm::vec2 circle(std::cos(around), std::sin(around));
            parts.Add(glm::vec3(circle.x * radius, side * half, circle.y * radius), normal,
                      glm::vec2(0.5f) + 0.5f * circle);
        }
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            const std::uint32_t rim = centre + 1 + segment;
            if (side > 0.0f)
                parts.Triangle(centre, rim + 1, rim);
            else
                parts.Triangle(centre, rim, rim + 1);
        }
    }
    return parts.Build("Cylinder");
}

std::shared_ptr<Mesh> PlaneMesh(const glm::vec2& size, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    MeshParts parts;
    const glm::vec3 up(0, 1, 0);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const glm::vec2 texel(Fraction(column, columns), Fraction(row, rows));
            parts.Add(glm::vec3((texel.x - 0.5f) * size.x, 0.0f, (texel.y - 0.5f) * size.y), up,
                      texel);
        }
    }
    GridTriangles(parts, 0, columns, rows);
    return parts.Build("Plane");
}

}  // namespace engine
