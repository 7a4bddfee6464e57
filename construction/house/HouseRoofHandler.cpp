/*
 * Gives the point of interest the cursor's transform before the cursor starts handling input;
 * without a cursor, neither is set up.
 */
#include "construction/house/HouseRoofHandler.h"

#include "input/BaseGameCursor.h"
#include "input/BasePointCuriosity.h"
#include "platform/engine/GameObject.h"

void HouseRoofHandler::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (_cursor == nullptr) return;
    if (_curiosity != nullptr) _curiosity->Init(&_cursor->GetTransform(), _camera);
    _cursor->StartHandler();
}
