#pragma once

#include <vector>

#include "platform/engine/Prefab.h"

// The reaction templates of one kind of smile; one of them is picked at random per showing.
struct DataSprites {
    std::vector<engine::Prefab> smiles;
};
