#include "construction/door/DoorPainting.h"

#include <algorithm>
#include <iterator>

#include "construction/door/DoorCoat.h"
#include "construction/kit/HitFeedback.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/phases/BuildingManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "ui/popups/ItemSelectColor.h"

namespace {

constexpr float kPopupOffset = 0.75f;
constexpr float kPopupDelay = 1.2f;

}  // namespace

bool DoorPainting::IsCompleted() {
    return BuildPhase::IsCompleted() || StoredBeforeDoorsWerePainted();
}

bool DoorPainting::StoredBeforeDoorsWerePainted() {
    const auto* manager = GetGameObject().GetComponentInParent<BuildingManager>();
    if (manager == nullptr) return false;
    const auto self = std::find(manager->_phases.begin(), manager->_phases.end(), this);
    return std::any_of(self == manager->_phases.end() ? self : std::next(self),
                       manager->_phases.end(), [](BuildPhase* later) {
                           SaverPhase* saver = later->CompleteSaverPhase();
                           return saver != nullptr && saver->Load();
                       });
}

void DoorPainting::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    _colorChosen = false;
    _painted = false;
    if (_coat != nullptr) _coat->Prime();
    MyUtilites::EventManager::EmitEvent(EventNames::SHOW_SELECT_MENU,
                                        MyUtilites::Payload::Record(_colors));
}

void DoorPainting::OnEnable() {
    _onSelectedColor.Enable();
}

void DoorPainting::OnDisable() {
    _onSelectedColor.Disable();
}

void DoorPainting::OnSelectedColor(const MyUtilites::Payload& payload) {
    const auto* item = payload.As<ItemSelectColor>();
    if (item == nullptr || _coat == nullptr || _painted) return;
    _coat->SetBrush(item->Color());
    _colorChosen = true;
}

void DoorPainting::Update() {
    engine::Engine& engine = GetEngine();
    _sinceFeedback += engine.GetTime().DeltaTime();
    const engine::Camera* camera = engine.Cameras().MainCamera();
    if (!_colorChosen || _painted || _coat == nullptr || camera == nullptr ||
        !engine.GetInput().PointerHeld())
        return;
    const std::optional<glm::vec2> touched =
        _coat->PointAlong(camera->ScreenPointToRay(engine.GetInput().PointerPosition()));
    if (!touched) return;
    if (_coat->PaintAt(*touched) > 0 && _feedback != nullptr &&
        _sinceFeedback >= _feedbackInterval) {
        _sinceFeedback = 0.0f;
        _feedback->Hit(_coat->WorldOf(*touched));
    }
    if (_coat->Covered() >= _completeAt) Painted();
}

void DoorPainting::Painted() {
    _painted = true;
    _coat->Finish();
    EndPhasePopup(this, nullptr, kPopupOffset, kPopupDelay);
}

JobProgress DoorPainting::CurrentJobProgress() const {
    if (_coat == nullptr || _completeAt <= 0.0f) return {};
    return JobProgress::Fraction(_coat->Covered() / _completeAt);
}
