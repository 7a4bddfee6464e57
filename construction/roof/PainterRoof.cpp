#include "construction/roof/PainterRoof.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "input/BaseGameCursor.h"
#include "input/BasePointCuriosity.h"
#include "platform/engine/GameObject.h"

using MyUtilites::EventManager;

void PainterRoof::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    // Cleared on each Init, so that the same component can run the phase again.
    _painted = false;
    if (_curiosity != nullptr && _cursor != nullptr) {
        _curiosity->Init(&_cursor->GetTransform(), _camera);
    }
    if (_cursor != nullptr) _cursor->StartHandler();
    EventManager::EmitEvent(EventNames::PAINTER_ROOF_INIT);
    EventManager::EmitEvent(EventNames::SHOW_SELECT_MENU, MyUtilites::Payload::Record(_dataColors));
}

void PainterRoof::OnEnable() {
    _onPaintComplete.Enable();
}

void PainterRoof::OnDisable() {
    _onPaintComplete.Disable();
}

void PainterRoof::OnPaintComplete(const MyUtilites::Payload&) {
    if (_painted) return;
    _painted = true;
    EndPhaseWithThumbsUp();
}
