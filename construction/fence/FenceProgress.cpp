#include "construction/fence/FenceProgress.h"

#include "construction/fence/Fence.h"
#include "construction/fence/FenceComposite.h"
#include "construction/fence/FenceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"

JobProgress FenceProgress::CurrentJobProgress() const {
    const auto* manager = GetComponent<FenceManager>();
    if (manager == nullptr) return {};
    int driven = 0;
    int total = 0;
    for (const FenceComposite* run : manager->Runs()) {
        for (const Fence* section : run->Fences()) {
            ++total;
            const bool ghost = section->_collider != nullptr && section->_collider->Enabled();
            driven += section->Complete() || !ghost ? 1 : 0;
        }
    }
    return JobProgress::Pieces(driven, total);
}
