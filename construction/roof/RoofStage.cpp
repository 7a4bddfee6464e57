#include "construction/roof/RoofStage.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void RoofStage::Awake() {
    for (PlaneRoof* plane : _planes)
        plane->GetGameObject().SetActive(false);
}

void RoofStage::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    _ending = false;
    for (PlaneRoof* plane : _planes) {
        plane->GetGameObject().SetActive(true);
        plane->Init([self = HandleOf<RoofStage>()](PlaneRoof& piece) {
            if (self) self->CallbackTrigger(piece);
        });
    }
}

void RoofStage::CallbackTrigger(PlaneRoof&) {
    CheckCompletePlanes();
}

void RoofStage::CheckCompletePlanes() {
    const bool allIn = std::all_of(_planes.begin(), _planes.end(),
                                   [](const PlaneRoof* p) { return p->Complete(); });
    // A mirror completing in the same animation reports too: end once.
    if (!allIn || _ending) return;
    _ending = true;
    if (_showPopup) {
        EndPhaseWithThumbsUp();
    } else {
        EndPhaseAfterDoneBeat();
    }
}
