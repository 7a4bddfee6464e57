#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/render/Mesh.h"

namespace engine {

// Simple shapes for modelling props in content. Each is centred on the origin, has normals
// facing out, white vertex colours and texture coordinates from 0 to 1. Counts below too
// small to make the shape are raised to the least that does.

// Four vertices per face, so each face has its own normal and the whole uv square.
std::shared_ptr<Mesh> BoxMesh(const glm::vec3& size = glm::vec3(1.0f));

// Longitude lines (u, around the y axis) and latitude bands (v, from the bottom pole at 0 to
// the top at 1); the seam repeats its vertices so that u runs the full range.
std::shared_ptr<Mesh> SphereMesh(float radius = 0.5f, int segments = 24, int rings = 16);

// Upright along y. The side is unrolled over the uv square (u around, v up); each cap maps
// the disc onto the circle inscribed in it.
std::shared_ptr<Mesh> CylinderMesh(float radius = 0.5f, float height = 1.0f, int segments = 24);

// Flat in the xz plane, facing +y, split into columns along x and rows along z; u follows x
// and v follows z.
std::shared_ptr<Mesh> PlaneMesh(const glm::vec2& size = glm::vec2(1.0f), int columns = 1,
                                int rows = 1);

// A box whose edges and corners are rounded to `radius` (at most half the smallest side),
// each rounding split into `bevelSegments` steps; flat faces stay one quad. Each face maps
// the whole uv square.
std::shared_ptr<Mesh> RoundedBoxMesh(const glm::vec3& size = glm::vec3(1.0f), float radius = 0.1f,
                                     int bevelSegments = 3);

// A box whose edges round the two faces across z are bevelled to `radius` (at most half the
// smallest side), each bevel one strip shaded from the one face's normal to the other's, as
// a rounded box of one step looks; the four edges along z stay sharp. A brick or a rail
// seen from the front looks the same for 28 triangles instead of 108, within the very same
// bounds. Each face and strip maps the whole uv square.
std::shared_ptr<Mesh> BevelledFrontBoxMesh(const glm::vec3& size, float radius);

// A surface of revolution: `profile` gives points as (distance from the y axis, height),
// turned about y through `sweepDegrees` from +x towards +z. Its front is on the right of
// the profile's walk (outer walls walk up, inner walls down, a bottom walks out from the
// axis); repeat a point for a sharp crease. Points on the axis close the surface there.
// u runs around, v along the profile by length. Unlike the shapes above it is not centred:
// it keeps the profile's heights.
std::shared_ptr<Mesh> LatheMesh(std::span<const glm::vec2> profile, int segments = 24,
                                float sweepDegrees = 360.0f);

// Upright along y, base disc at -height/2, apex at +height/2.
std::shared_ptr<Mesh> ConeMesh(float radius = 0.5f, float height = 1.0f, int segments = 24);

// Upright along y: a cylinder of `height` (overall) between two hemispheres.
std::shared_ptr<Mesh> CapsuleMesh(float radius = 0.25f, float height = 1.0f, int segments = 24,
                                  int rings = 8);

// Lying in the xz plane around the y axis: a tube of `tubeRadius` around a circle of
// `ringRadius`, through `sweepDegrees` (a partial ring is open at its ends).
std::shared_ptr<Mesh> TorusMesh(float ringRadius = 0.5f, float tubeRadius = 0.1f, int segments = 24,
                                int sides = 12, float sweepDegrees = 360.0f);

// Puts shapes together into one mesh, so that a model's still parts draw in one call: each
// part placed by a matrix (a mirroring one keeps the triangles facing out) and its vertex
// colours multiplied by a tint.
class MeshBuilder {
public:
    // Copies `part` in; normals turn with the matrix (inverse transpose) and are normalised.
    // A part without normals gets them from its triangles, one without uv gets zeros, one
    // without colours the tint alone.
    MeshBuilder& Add(const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f),
                     const Color& tint = Color(1.0f));
    bool Empty() const { return _vertices.empty(); }
    // A mesh of everything added so far; built from a builder that is done, it takes the
    // arrays over instead of copying them.
    std::shared_ptr<Mesh> Build(std::string name) const&;
    std::shared_ptr<Mesh> Build(std::string name) &&;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uv;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _triangles;
};

}  // namespace engine
