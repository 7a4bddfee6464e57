#include "construction/floor/TileArea.h"

#include <algorithm>

#include "construction/floor/FloorTile.h"
#include "construction/kit/PoseTweens.h"
#include "input/BaseGameCursor.h"
#include "input/BasePointCuriosity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"

namespace {

// The cursor grows in before the sweep and shrinks away after it.
constexpr float kCursorScaleSeconds = 0.3f;

}  // namespace

void TileArea::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    // An area laid already keeps its tiles and its cart away.
    if (IsCompleted()) return;
    _tiles = GetGameObject().GetComponentsInChildren<FloorTile>();
    for (FloorTile* tile : _tiles) {
        if (tile->Collider() != nullptr) tile->Collider()->SetEnabled(true);
        tile->_onLanded = [this] { CheckTilesComplete(); };
    }
    if (_cursor == nullptr) return;
    if (_curiosity != nullptr) _curiosity->Init(&_cursor->GetTransform(), _camera);
    engine::Transform& tool = _cursor->GetTransform();
    tool.SetLocalScale(glm::vec3(0.0f));
    pose_tweens::ScaleTo(*this, tool, glm::vec3(1.0f), kCursorScaleSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([this] { _cursor->StartHandler(); });
}

void TileArea::CheckTilesComplete() {
    // With 12 tiles, the first 11 landings return here and the twelfth goes on.
    if (!std::all_of(_tiles.begin(), _tiles.end(),
                     [](const FloorTile* t) { return t->Complete(); }))
        return;
    if (_cursor == nullptr) {
        EndPhase(this);
        return;
    }
    pose_tweens::ScaleTo(*this, _cursor->GetTransform(), glm::vec3(0.0f), kCursorScaleSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([this] {
            _cursor->StopHandler();
            // Ends the phase only after the shrink, 0.3 seconds after the last landing.
            EndPhase(this);
        });
}

void TileArea::InitShadow() {
    for (FloorTile* tile : GetGameObject().GetComponentsInChildren<FloorTile>(true))
        tile->InitShadow(_materialShadow);
}
