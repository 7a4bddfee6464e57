/*
 * Looks up which listed run holds the section that just completed and, if that run is not already
 * in view, swings the eye to its offset. The lookup reads each run's Fences(), so a run can match
 * only after its own Init.
 */
#include "construction/fence/FenceRunView.h"

#include <algorithm>

#include "construction/fence/Fence.h"
#include "construction/fence/FenceComposite.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

void FenceRunView::OnEnable() {
    EventManager::StartListening(EventNames::FENCE_COMPLETE,
                                 Listen(this, &FenceRunView::OnFenceComplete));
}

void FenceRunView::OnDisable() {
    EventManager::StopListening(EventNames::FENCE_COMPLETE,
                                Listen(this, &FenceRunView::OnFenceComplete));
}

void FenceRunView::OnFenceComplete(const MyUtilites::Payload& payload) {
    const Fence* section = payload.As<Fence>();
    if (_eye == nullptr || section == nullptr) return;
    const auto view = std::find_if(_runs.begin(), _runs.end(), [section](const RunView& v) {
        const std::vector<Fence*>& sections = v.run->Fences();
        return std::find(sections.begin(), sections.end(), section) != sections.end();
    });
    // A section of an unlisted run leaves the view alone. The first listed one always starts a
    // swing, since _inView begins as null.
    if (view == _runs.end() || view->run == _inView) return;
    _inView = view->run;
    // Stops an unfinished swing, so that two tweens do not both write the eye's position; the new
    // one reads its start from where the eye is now.
    _turn.Kill();
    engine::Transform* eye = _eye;
    _turn = GetEngine()
                .Tweens()
                .To(
                    HandleOf<engine::Component>(), [eye] { return eye->LocalPosition(); },
                    [eye](glm::vec3 p) { eye->SetLocalPosition(p); }, view->eyeOffset, _turnSeconds)
                .SetEase(engine::Ease::InOutSine);
}
