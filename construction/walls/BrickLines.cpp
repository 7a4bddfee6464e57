/*
 * Sorts places into an ordered map by a whole-number height key, so walking the map yields the
 * lines from the bottom up; null entries are dropped.
 */
#include "construction/walls/BrickLines.h"

#include <map>

#include "construction/walls/Brick.h"
#include "platform/engine/Transform.h"

std::vector<std::vector<Brick*>> GroupBricksIntoLines(const std::vector<Brick*>& bricks) {
    std::map<int, std::vector<Brick*>> byHeight;
    for (Brick* brick : bricks) {
        if (brick == nullptr) continue;
        // Heights 1.2347 and 1.2342 both give 1234 and share a line.
        byHeight[static_cast<int>(brick->GetTransform().Position().y * 1000.0f)].push_back(brick);
    }
    std::vector<std::vector<Brick*>> lines;
    lines.reserve(byHeight.size());
    for (auto& [key, line] : byHeight)
        lines.push_back(std::move(line));
    return lines;
}
