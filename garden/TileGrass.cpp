#include "garden/TileGrass.h"

#include "garden/BF_MowingUI.h"
#include "garden/Grass.h"
#include "garden/LawnMower.h"
#include "garden/Scaling.h"
#include "input/BaseGameCursor.h"
#include "input/BasePointCuriosity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

constexpr float kCursorScaleSeconds = 0.3f;

}  // namespace

void TileGrass::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    // Shown only when it is to be mowed (a finished lawn stays hidden).
    if (_grasses.empty() && GetGameObject().ActiveSelf()) {
        engine::Random scatter(_seedGenerate);
        GenerateGrasses(scatter);
    }
    for (Grass* grass : _grasses)
        grass->EnableCollider(true);
    StartRoutine(ShowCursor());
    if (BF_MowingUI* ui = GetComponent<BF_MowingUI>()) ui->Init();
}

engine::Routine TileGrass::ShowCursor() {
    co_await engine::WaitForSeconds{_delayActivatePointCuriosity};
    if (_cursor == nullptr) co_return;
    if (_curiosity != nullptr) _curiosity->Init(&_cursor->GetTransform(), _camera);
    BaseGameCursor* cursor = _cursor;
    BounceScale(*this, cursor->GetTransform(), glm::vec3(1.0f), kCursorScaleSeconds,
                [this, cursor] {
                    // The phase may have ended during the bounce; starting the handler then would
                    // undo HideCursor's stop.
                    if (!_ending) cursor->StartHandler();
                });
}

void TileGrass::CallbackDestroyGras(Grass*) {
    // Counted before the checks, so LastGrass stays right for cuts made while the phase is ending.
    --_lastGrass;
    if (_grasses.empty() || _ending) return;
    const float left = static_cast<float>(_lastGrass) / static_cast<float>(_grasses.size());
    // With 100 tufts and 0.97, the phase goes on at 4 left (0.04) and ends at 2 (0.02). The tufts
    // still standing are hidden without being counted as cut.
    if (left >= 1.0f - _normPercentCompleteGrass) return;
    for (Grass* grass : _grasses)
        grass->GetGameObject().SetActive(false);
    HideCursor();
}

// Unlike the ending by count, this one leaves the standing tufts in view.
void TileGrass::CallEndPhase() {
    if (LawnMower* mower = GetGameObject().GetComponentInChildren<LawnMower>()) {
        mower->DisableRenderView();
        mower->SetEnabled(false);
    }
    HideCursor();
}

void TileGrass::HideCursor() {
    _ending = true;
    if (_cursor == nullptr) {
        EndPhaseWithThumbsUp();
        return;
    }
    _cursor->StopHandler();
    BounceScale(*this, _cursor->GetTransform(), glm::vec3(0.0f), kCursorScaleSeconds,
                [this] { EndPhaseWithThumbsUp(); });
}

void TileGrass::GenerateGrasses(engine::Random& random) {
    for (int i = 0; i < _countgenerate; ++i)
        GenerateGras(random);
}

Grass* TileGrass::GenerateGras(engine::Random& random) {
    const glm::vec3 centre =
        _pointAnchorRandom != nullptr ? _pointAnchorRandom->Position() : GetTransform().Position();
    // One draw per statement: the operands of one expression, and a call's arguments, are
    // evaluated in an order each compiler picks, and a seed must scatter the same lawn on
    // every processor.
    const float x = random.Range(-_sizeGenerate.x / 2, _sizeGenerate.x / 2);
    const float z = random.Range(-_sizeGenerate.z / 2, _sizeGenerate.z / 2);
    const glm::vec3 at = centre + glm::vec3(x, 0.0f, z);
    const glm::quat turn = engine::QuatFromEuler({0.0f, random.Range(0.0f, 360.0f), 0.0f});
    glm::vec3 scale;
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = random.Range(1.0f - _randomScale, 1.0f + _randomScale);
    engine::GameObject& tuft = GetEngine().Instantiate(_prefGrass, &GetTransform());
    tuft.GetTransform().SetPosition(at);
    tuft.GetTransform().SetRotation(turn);
    tuft.GetTransform().SetLocalScale(scale);
    if (_liftGenerate != 0.0f) tuft.GetTransform().Translate({0.0f, _liftGenerate, 0.0f});
    Grass* grass = tuft.GetComponent<Grass>();
    if (grass == nullptr) return nullptr;
    _grasses.push_back(grass);
    ++_lastGrass;
    return grass;
}
