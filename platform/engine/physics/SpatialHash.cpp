/*
 * Files each id under every grid cell its box covers, in a hash map keyed by packed cell
 * coordinates. RangeOf turns a box into cells. Remove needs the range that Insert was given, since
 * no id remembers its cells.
 */
#include "platform/engine/physics/SpatialHash.h"

#include <algorithm>

namespace engine {

namespace {

// Cell coordinates are packed into 21 bits each; farther cells share the outermost ones,
// which costs only extra candidates, never a missed one.
constexpr int kCoordinateLimit = (1 << 20) - 1;

int ClampCoordinate(float cell) {
    const float limit = static_cast<float>(kCoordinateLimit);
    // Clamping comes first because casting an out-of-range float to int is undefined. Floor,
    // unlike truncation, puts -0.5 in cell -1 rather than 0.
    return static_cast<int>(std::floor(std::clamp(cell, -limit, limit)));
}

}  // namespace

uint64_t SpatialHash::Key(int x, int y, int z) {
    // Shifts -1048575..1048575 to 1..2097151, which fits 21 unsigned bits, so the three fields
    // never overlap.
    const auto pack = [](int c) { return static_cast<uint64_t>(c + kCoordinateLimit + 1); };
    return (pack(x) << 42) | (pack(y) << 21) | pack(z);
}

glm::ivec3 SpatialHash::CellOf(const glm::vec3& point) const {
    const glm::vec3 scaled = point * _inverseCellSize;
    return {ClampCoordinate(scaled.x), ClampCoordinate(scaled.y), ClampCoordinate(scaled.z)};
}

CellRange SpatialHash::RangeOf(const Bounds& bounds) const {
    return {CellOf(bounds.min), CellOf(bounds.max)};
}

const std::vector<uint32_t>* SpatialHash::Find(int x, int y, int z) const {
    const auto found = _cells.find(Key(x, y, z));
    return found == _cells.end() ? nullptr : &found->second;
}

void SpatialHash::Insert(uint32_t id, const CellRange& range) {
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int y = range.min.y; y <= range.max.y; ++y) {
            for (int z = range.min.z; z <= range.max.z; ++z)
                _cells[Key(x, y, z)].push_back(id);
        }
    }
    // The initial range is empty (max -1, min 0, count 0); merging with it would wrongly stretch
    // the bounds to the origin.
    if (_occupied.Count() <= 0) {
        _occupied = range;
    } else {
        _occupied.min = glm::min(_occupied.min, range.min);
        _occupied.max = glm::max(_occupied.max, range.max);
    }
}

void SpatialHash::Remove(uint32_t id, const CellRange& range) {
    for (int x = range.min.x; x <= range.max.x; ++x) {
        for (int y = range.min.y; y <= range.max.y; ++y) {
            for (int z = range.min.z; z <= range.max.z; ++z) {
                std::vector<uint32_t>& ids = _cells[Key(x, y, z)];
                // The last id fills the gap, so nothing shifts but the list's order changes; an
                // absent id is ignored.
                if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) {
                    *found = ids.back();
                    ids.pop_back();
                }
            }
        }
    }
}

}  // namespace engine
