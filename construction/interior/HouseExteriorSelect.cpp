#include "construction/interior/HouseExteriorSelect.h"

#include "construction/interior/Door.h"
#include "construction/interior/Window.h"
#include "construction/kit/PoseTweens.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "ui/popups/ItemSelectWindows.h"

using MyUtilites::EventManager;

namespace {

// Each piece pops up to full size at its start point, then flies home; the next one
// follows a moment later.
constexpr float kPopSeconds = 0.3f;
constexpr float kBetweenPiecesSeconds = 0.2f;

}  // namespace

void HouseExteriorSelect::Init(const PhaseCallback& onCompleteCallback) {
    _onSelectedExterior.Enable();
    BuildPhase::Init(onCompleteCallback);
    EventManager::EmitEvent(_dataAssets.Items().size() > 2 ? EventNames::SHOW_SELECT_MENU
                                                           : EventNames::SHOW_SELECT_POPUP,
                            MyUtilites::Payload::Record(_dataAssets));
}

void HouseExteriorSelect::OnSelectedExterior(const MyUtilites::Payload& payload) {
    if (const auto* style = payload.As<ItemSelectWindows>()) OnSelected(*style);
}

void HouseExteriorSelect::OnSelected(const ItemSelectWindows& itemSelect) {
    for (engine::Transform* object : _objects) {
        if (auto* window = object->GetGameObject().GetComponent<Window>()) {
            window->Init(itemSelect);
        } else if (auto* door = object->GetGameObject().GetComponent<Door>()) {
            door->Init(itemSelect);
        }
    }
    _onSelectedExterior.Disable();
    _chosen = true;
    StartRoutine(FlyIn());
}

engine::Routine HouseExteriorSelect::FlyIn() {
    std::vector<glm::vec3> targets;
    for (size_t i = 0; i < _objects.size(); ++i) {
        engine::Transform& object = *_objects[i];
        targets.push_back(object.Position());
        if (i < _startPoints.size() && _startPoints[i] != nullptr) {
            object.SetPosition(_startPoints[i]->Position());
        }
        object.SetLocalScale(_startScale);
        object.GetGameObject().SetActive(true);
    }
    for (size_t i = 0; i < _objects.size(); ++i) {
        engine::Transform* object = _objects[i];
        const glm::vec3 target = targets[i];
        ++_piecesShown;
        pose_tweens::ScaleTo(*this, *object, glm::vec3(1.0f), kPopSeconds)
            .SetEase(engine::Ease::OutBounce)
            .OnComplete([this, object, target] {
                _lastMove = pose_tweens::MoveTo(*this, *object, target, _timeMove);
            });
        co_await engine::WaitForSeconds{kBetweenPiecesSeconds};
    }
    // The phase ends with the flight most recently begun once the last piece has popped
    // (with one piece, its own flight).
    if (_objects.empty()) {
        EndPhase(this);
        co_return;
    }
    co_await engine::WaitUntil{[this] { return _lastMove.IsActive(); }};
    _lastMove.OnComplete([this] { EndPhase(this); });
}
