#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

// The cells of the uniform grid that a box covers, both ends included.
struct CellRange {
    glm::ivec3 min{0};
    glm::ivec3 max{-1};

    int64_t Count() const {
        const glm::ivec3 extent = max - min + 1;
        return int64_t{extent.x} * extent.y * extent.z;
    }
    bool operator==(const CellRange&) const = default;
};

// A uniform grid over all of space, stored sparsely: each cell that ever held an entry
// keeps its list of ids. Empty cells are kept, so moving ids among known cells allocates
// nothing.
class SpatialHash {
public:
    explicit SpatialHash(float cellSize) : _cellSize(cellSize), _inverseCellSize(1.0f / cellSize) {}

    float CellSize() const { return _cellSize; }
    CellRange RangeOf(const Bounds& bounds) const;

    void Insert(uint32_t id, const CellRange& range);
    void Remove(uint32_t id, const CellRange& range);

    // Every id in the range's cells; an id in several cells comes once per cell.
    template <class Visit>
    void ForEachInRange(const CellRange& range, Visit&& visit) const {
        for (int x = range.min.x; x <= range.max.x; ++x) {
            for (int y = range.min.y; y <= range.max.y; ++y) {
                for (int z = range.min.z; z <= range.max.z; ++z) {
                    if (const std::vector<uint32_t>* ids = Find(x, y, z)) {
                        for (uint32_t id : *ids)
                            visit(id);
                    }
                }
            }
        }
    }

    // The cells the ray passes within maxDistance, nearest first:
    // visit(ids, distanceWhereTheRayLeavesTheCell) returns false to stop.
    template <class Visit>
    void ForEachCellAlongRay(const Ray& ray, float maxDistance, Visit&& visit) const {
        if (_occupied.Count() <= 0) return;
        const Bounds world{glm::vec3(_occupied.min) * _cellSize,
                           glm::vec3(_occupied.max + 1) * _cellSize};
        float t = 0.0f;
        float end = 0.0f;
        if (!world.ClipRay(ray, maxDistance, t, end)) return;
        glm::ivec3 cell = glm::clamp(CellOf(ray.GetPoint(t)), _occupied.min, _occupied.max);
        glm::ivec3 step(0);
        glm::vec3 nextBoundary(INFINITY);
        glm::vec3 boundaryStep(INFINITY);
        for (int axis = 0; axis < 3; ++axis) {
            const float d = ray.direction[axis];
            if (std::abs(d) < 1e-12f) continue;
            step[axis] = d > 0.0f ? 1 : -1;
            const float edge =
                (static_cast<float>(cell[axis]) + (d > 0.0f ? 1.0f : 0.0f)) * _cellSize;
            nextBoundary[axis] = (edge - ray.origin[axis]) / d;
            boundaryStep[axis] = _cellSize / std::abs(d);
        }
        while (true) {
            const int axis = nextBoundary.x < nextBoundary.y
                                 ? (nextBoundary.x < nextBoundary.z ? 0 : 2)
                                 : (nextBoundary.y < nextBoundary.z ? 1 : 2);
            const float leave = std::min(nextBoundary[axis], end);
            if (const std::vector<uint32_t>* ids = Find(cell.x, cell.y, cell.z)) {
                if (!visit(std::span<const uint32_t>(*ids), leave)) return;
            }
            if (nextBoundary[axis] > end) return;
            cell[axis] += step[axis];
            if (cell[axis] < _occupied.min[axis] || cell[axis] > _occupied.max[axis]) return;
            nextBoundary[axis] += boundaryStep[axis];
        }
    }

private:
    static uint64_t Key(int x, int y, int z);
    glm::ivec3 CellOf(const glm::vec3& point) const;
    const std::vector<uint32_t>* Find(int x, int y, int z) const;

    float _cellSize;
    float _inverseCellSize;
    std::unordered_map<uint64_t, std::vector<uint32_t>> _cells;
    CellRange _occupied;  // every cell that ever held an id lies within
};

}  // namespace engine
