#pragma once

#include <vector>

class Brick;

// Brick places grouped into a wall's lines: places whose world height, times 1000 and
// truncated, is the same form one line, in the order given; lines go from the lowest up.
std::vector<std::vector<Brick*>> GroupBricksIntoLines(const std::vector<Brick*>& bricks);
