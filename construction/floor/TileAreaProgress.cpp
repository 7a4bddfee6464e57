#include "construction/floor/TileAreaProgress.h"

#include "construction/floor/FloorTile.h"
#include "construction/floor/TileArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

JobProgress TileAreaProgress::CurrentJobProgress() const {
    const auto* area = GetComponent<TileArea>();
    if (area == nullptr) return {};
    int set = 0;
    for (const FloorTile* tile : area->Tiles()) {
        const bool ghost = tile->Collider() != nullptr && tile->Collider()->Enabled();
        set += tile->Complete() || !ghost ? 1 : 0;
    }
    return JobProgress::Pieces(set, static_cast<int>(area->Tiles().size()));
}
