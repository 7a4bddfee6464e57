#pragma once

#include <glm/glm.hpp>
#include <memory>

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

}  // namespace engine
