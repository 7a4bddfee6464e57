#include "platform/engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Room for `extra` more elements, growing geometrically as push_back does: a merged model
// adds thousands of parts, and reserving each part's exact size would copy the arrays
// every time.
template <class T>
void ReserveFor(std::vector<T>& array, std::size_t extra) {
    const std::size_t needed = array.size() + extra;
    if (needed > array.capacity()) array.reserve(std::max(needed, 2 * array.capacity()));
}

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

// Where the grid lines of a rounded box cross one axis: the two roundings, each split so
// that its steps turn by equal angles, with the flat span between them.
std::vector<float> RoundedBoxKnots(float half, float radius, int steps) {
    const float inner = half - radius;
    std::vector<float> offsets = {0.0f};  // from the start of a rounding outwards
    for (int step = 1; step <= steps; ++step) {
        offsets.push_back(radius *
                          std::tan(0.25f * std::numbers::pi_v<float> * Fraction(step, steps)));
    }
    std::vector<float> knots;
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
        knots.push_back(-inner - *offset);
    // Without a flat span the two roundings meet in one line.
    for (std::size_t i = inner > 1e-6f ? 0 : 1; i < offsets.size(); ++i)
        knots.push_back(inner + offsets[i]);
    return knots;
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

std::shared_ptr<Mesh> RoundedBoxMesh(const glm::vec3& size, float radius, int bevelSegments) {
    const glm::vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const int steps = radius > 0.0f ? std::max(bevelSegments, 1) : 0;
    const glm::vec3 inner = half - radius;
    const std::array<std::vector<float>, 3> knots = {RoundedBoxKnots(half.x, radius, steps),
                                                     RoundedBoxKnots(half.y, radius, steps),
                                                     RoundedBoxKnots(half.z, radius, steps)};
    const auto axisOf = [](const glm::vec3& direction) {
        return direction.x != 0.0f ? 0 : (direction.y != 0.0f ? 1 : 2);
    };
    constexpr std::array<glm::vec3, 6> kFaces = {
        glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
        glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1),
    };
    MeshParts parts;
    for (const glm::vec3& face : kFaces) {
        // The same face axes as BoxMesh, cross(u, v) = face.
        const glm::vec3 v = face.y != 0.0f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, face);
        const std::vector<float>& alongU = knots[static_cast<std::size_t>(axisOf(u))];
        const std::vector<float>& alongV = knots[static_cast<std::size_t>(axisOf(v))];
        const float halfU = alongU.back();
        const float halfV = alongV.back();
        const auto first = static_cast<std::uint32_t>(parts.vertices.size());
        // Rows along u and columns along v, so the grid faces cross(u, v).
        for (const float a : alongU) {
            for (const float b : alongV) {
                const glm::vec3 onBox = face * half + a * u + b * v;
                const glm::vec3 core = glm::clamp(onBox, -inner, inner);
                const glm::vec3 out = onBox - core;
                const float length = glm::length(out);
                const glm::vec3 normal = length > 1e-6f ? out / length : face;
                parts.Add(core + normal * radius, normal,
                          glm::vec2(0.5f + 0.5f * a / halfU, 0.5f + 0.5f * b / halfV));
            }
        }
        GridTriangles(parts, first, static_cast<int>(alongV.size()) - 1,
                      static_cast<int>(alongU.size()) - 1);
    }
    return parts.Build("RoundedBox");
}

std::shared_ptr<Mesh> BevelledFrontBoxMesh(const glm::vec3& size, float radius) {
    radius = std::clamp(radius, 0.0f, 0.5f * std::min({size.x, size.y, size.z}));
    // Reached as a rounded box of the same size reaches it, to the last bit, so that the
    // two have the same bounds.
    const glm::vec3 core = size * 0.5f - radius;
    const glm::vec3 half = core + radius;
    MeshParts parts;
    // Corners in order round the quad; its triangles are turned to face away from the box's
    // middle, as every face of a box centred on the origin does.
    const auto quad = [&parts](const std::array<glm::vec3, 4>& at,
                               const std::array<glm::vec3, 4>& normal) {
        constexpr std::array<glm::vec2, 4> kUv = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                                  glm::vec2(0, 1)};
        std::array<std::uint32_t, 4> index{};
        for (std::size_t i = 0; i < 4; ++i)
            index[i] = parts.Add(at[i], normal[i], kUv[i]);
        const glm::vec3 centre = 0.25f * (at[0] + at[1] + at[2] + at[3]);
        if (glm::dot(glm::cross(at[1] - at[0], at[2] - at[0]), centre) >= 0.0f) {
            parts.Triangle(index[0], index[1], index[2]);
            parts.Triangle(index[0], index[2], index[3]);
        } else {
            parts.Triangle(index[0], index[2], index[1]);
            parts.Triangle(index[0], index[3], index[2]);
        }
    };
    const auto flat = [&quad](const std::array<glm::vec3, 4>& at, const glm::vec3& normal) {
        quad(at, {normal, normal, normal, normal});
    };
    const glm::vec3 x(1, 0, 0);
    const glm::vec3 y(0, 1, 0);
    const float depth = core.z;  // where the side faces end and the bevels begin
    // The four sides, across z between the bevels.
    for (const float s : {-1.0f, 1.0f}) {
        flat({glm::vec3(s * half.x, -half.y, -depth), glm::vec3(s * half.x, half.y, -depth),
              glm::vec3(s * half.x, half.y, depth), glm::vec3(s * half.x, -half.y, depth)},
             s * x);
        flat({glm::vec3(-half.x, s * half.y, -depth), glm::vec3(half.x, s * half.y, -depth),
              glm::vec3(half.x, s * half.y, depth), glm::vec3(-half.x, s * half.y, depth)},
             s * y);
    }
    for (const float s : {-1.0f, 1.0f}) {
        const glm::vec3 front(0, 0, s);
        const auto inner = [&](float i, float j) {
            return glm::vec3(i * core.x, j * core.y, s * half.z);
        };
        const auto outer = [&](float i, float j) {
            return glm::vec3(i * half.x, j * half.y, s * depth);
        };
        flat({inner(-1, -1), inner(1, -1), inner(1, 1), inner(-1, 1)}, front);
        // The bevels round the face: each from a side's edge to the face's.
        for (const float t : {-1.0f, 1.0f}) {
            quad({outer(-1, t), outer(1, t), inner(1, t), inner(-1, t)},
                 {t * y, t * y, front, front});
            quad({outer(t, -1), outer(t, 1), inner(t, 1), inner(t, -1)},
                 {t * x, t * x, front, front});
        }
    }
    return parts.Build("BevelledFrontBox");
}

std::shared_ptr<Mesh> LatheMesh(std::span<const glm::vec2> profile, int segments,
                                float sweepDegrees) {
    segments = std::max(segments, 3);
    MeshParts parts;
    if (profile.size() < 2) return parts.Build("Lathe");
    const std::size_t last = profile.size() - 1;
    // Each step of the walk has its front on the right, (dy, -dx) in the profile's plane;
    // a step of no length (a repeated point) has none, and makes a crease.
    std::vector<glm::vec2> stepNormals(last, glm::vec2(0.0f));
    std::vector<float> lengthTo(profile.size(), 0.0f);
    for (std::size_t i = 0; i < last; ++i) {
        const glm::vec2 step = profile[i + 1] - profile[i];
        const float length = glm::length(step);
        if (length > 1e-6f) stepNormals[i] = glm::vec2(step.y, -step.x) / length;
        lengthTo[i + 1] = lengthTo[i] + length;
    }
    const bool closed = last > 1 && glm::length(profile.front() - profile.back()) <= 1e-6f;
    const float total = std::max(lengthTo.back(), 1e-6f);
    const float sweep = glm::radians(sweepDegrees);
    for (std::size_t i = 0; i <= last; ++i) {
        glm::vec2 sum(0.0f);
        if (i > 0) sum += stepNormals[i - 1];
        if (i < last) sum += stepNormals[i];
        // A closed walk ends where it began: both ends take both of its end steps.
        if (closed && (i == 0 || i == last)) sum = stepNormals.front() + stepNormals.back();
        glm::vec2 normal = glm::length(sum) > 1e-6f ? glm::normalize(sum) : glm::vec2(0, 1);
        const glm::vec2 point = profile[i];
        // On the axis every segment meets in one point, which faces straight along it.
        if (point.x <= 1e-6f) normal = glm::vec2(0.0f, normal.y >= 0.0f ? 1.0f : -1.0f);
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = sweep * Fraction(segment, segments);
            const glm::vec3 radial(std::cos(around), 0.0f, std::sin(around));
            parts.Add(radial * point.x + glm::vec3(0, point.y, 0),
                      radial * normal.x + glm::vec3(0, normal.y, 0),
                      glm::vec2(Fraction(segment, segments), lengthTo[i] / total));
        }
    }
    // As GridTriangles, rows along the profile and columns around, which faces
    // cross(profile step, turn) = the front; a corner on the axis drops its triangle.
    const auto width = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t i = 0; i < last; ++i) {
        if (stepNormals[i] == glm::vec2(0.0f)) continue;
        for (int segment = 0; segment < segments; ++segment) {
            const std::uint32_t a =
                static_cast<std::uint32_t>(i) * width + static_cast<std::uint32_t>(segment);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + width + 1;
            const std::uint32_t d = a + width;
            if (profile[i + 1].x > 1e-6f) parts.Triangle(a, d, c);
            if (profile[i].x > 1e-6f) parts.Triangle(a, c, b);
        }
    }
    return parts.Build("Lathe");
}

std::shared_ptr<Mesh> ConeMesh(float radius, float height, int segments) {
    const float half = height * 0.5f;
    const std::array<glm::vec2, 4> profile = {glm::vec2(0, -half), glm::vec2(radius, -half),
                                              glm::vec2(radius, -half), glm::vec2(0, half)};
    auto mesh = LatheMesh(profile, segments);
    mesh->SetName("Cone");
    return mesh;
}

std::shared_ptr<Mesh> CapsuleMesh(float radius, float height, int segments, int rings) {
    rings = std::max(rings, 1);
    const float centre = std::max(height * 0.5f - radius, 0.0f);
    std::vector<glm::vec2> profile;
    for (const float side : {-1.0f, 1.0f}) {
        for (int ring = 0; ring <= rings; ++ring) {
            // From the pole to the equator below, from the equator to the pole above.
            const float fraction =
                side < 0.0f ? Fraction(ring, rings) : 1.0f - Fraction(ring, rings);
            const float polar = 0.5f * std::numbers::pi_v<float> * fraction;
            profile.emplace_back(radius * std::sin(polar),
                                 side * (centre + radius * std::cos(polar)));
        }
    }
    auto mesh = LatheMesh(profile, segments);
    mesh->SetName("Capsule");
    return mesh;
}

std::shared_ptr<Mesh> TorusMesh(float ringRadius, float tubeRadius, int segments, int sides,
                                float sweepDegrees) {
    sides = std::max(sides, 3);
    std::vector<glm::vec2> profile;
    // Counter-clockwise round the tube, so the right of the walk is its outside.
    for (int side = 0; side <= sides; ++side) {
        const float angle = kTau * Fraction(side % sides, sides);
        profile.emplace_back(ringRadius + tubeRadius * std::cos(angle),
                             tubeRadius * std::sin(angle));
    }
    auto mesh = LatheMesh(profile, segments, sweepDegrees);
    mesh->SetName("Torus");
    return mesh;
}

MeshBuilder& MeshBuilder::Add(const Mesh& part, const glm::mat4& transform, const Color& tint) {
    if (part.Normals().empty() && !part.Vertices().empty()) {
        Mesh withNormals = part;
        withNormals.RecalculateNormals();
        return Add(withNormals, transform, tint);
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const std::size_t count = part.Vertices().size();
    ReserveFor(_vertices, count);
    ReserveFor(_normals, count);
    ReserveFor(_uv, count);
    ReserveFor(_colors, count);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const glm::vec3& vertex : part.Vertices())
        _vertices.push_back(glm::vec3(transform * glm::vec4(vertex, 1.0f)));
    for (const glm::vec3& normal : part.Normals())
        _normals.push_back(glm::normalize(normalMatrix * normal));
    if (part.Uv().empty()) {
        _uv.insert(_uv.end(), count, glm::vec2(0.0f));
    } else {
        _uv.insert(_uv.end(), part.Uv().begin(), part.Uv().end());
    }
    if (part.Colors().empty()) {
        _colors.insert(_colors.end(), count, tint);
    } else {
        for (const Color& color : part.Colors())
            _colors.push_back(tint * color);
    }
    // A mirroring matrix turns the winding over; swapping two corners turns it back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    const auto& triangles = part.Triangles();
    const std::size_t corners = triangles.size() - triangles.size() % 3;
    ReserveFor(_triangles, corners);
    for (std::size_t i = 0; i < corners; i += 3) {
        _triangles.push_back(first + triangles[i]);
        _triangles.push_back(first + triangles[mirrored ? i + 2 : i + 1]);
        _triangles.push_back(first + triangles[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const& {
    return MeshBuilder(*this).Build(std::move(name));
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) && {
    // The arrays grew part by part, to up to twice their size; a merged model is kept for
    // the rest of the run, so it keeps no slack.
    _vertices.shrink_to_fit();
    _normals.shrink_to_fit();
    _uv.shrink_to_fit();
    _colors.shrink_to_fit();
    _triangles.shrink_to_fit();
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(_vertices));
    mesh->SetNormals(std::move(_normals));
    mesh->SetUv(std::move(_uv));
    mesh->SetColors(std::move(_colors));
    mesh->SetTriangles(std::move(_triangles));
    return mesh;
}

}  // namespace engine
