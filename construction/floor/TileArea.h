#pragma once

#include <memory>
#include <vector>

#include "core/phases/BuildPhase.h"

class FloorTile;

namespace engine {
class Material;
}

// A floor or a path laid tile by tile: the player sweeps the floor cursor over the ghosts,
// and the area ends when the last tile has landed.
class TileArea : public BuildPhaseCursor {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    // Ends the area once every tile has landed. (Not BuildPhase::CheckComplete, which
    // decides the phase's completion once it has ended.)
    void CheckTilesComplete();

    // Builds the ghosts of every tile beneath it with `_materialShadow`.
    void InitShadow();

    const std::vector<FloorTile*>& Tiles() const { return _tiles; }

    std::shared_ptr<engine::Material> _materialShadow;

private:
    std::vector<FloorTile*> _tiles;
};
