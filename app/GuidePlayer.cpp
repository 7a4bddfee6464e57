/*
 * Each frame this finds the guide in charge, asks it for a target and turns the answer into a call
 * on the Finger. Plots are held as handles from a periodic search, and each is walked from its
 * running phase down the chain of current sub-phases. The caller must run the finger's own Frame
 * once a frame, since a tap begun here is lifted there.
 */
#include "app/GuidePlayer.h"

#include "app/Finger.h"
#include "core/phases/BuildingManager.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

namespace app {
namespace {

// Plots are shown one by one as the street is built: look for new ones this often.
constexpr float kRefreshSeconds = 0.5f;

// A phase that is null, inactive or completed ends the walk, so nothing below it is reached.
bool Live(BuildPhase* phase) {
    return phase != nullptr && phase->GetGameObject().ActiveInHierarchy() && !phase->IsCompleted();
}

IFingerGuide* GuideOf(BuildPhase& phase) {
    // The phase itself takes precedence over a separate guide component on the same object.
    if (auto* own = dynamic_cast<IFingerGuide*>(&phase)) return own;
    return phase.GetGameObject().GetComponent<IFingerGuide>();
}

// The top-level phase running now: the one started last, or at first the first still to run.
BuildPhase* RunningPhase(const BuildingManager& plot) {
    // This may be a phase that has already completed; the Live test in LiveGuide then stops at
    // once and the plot offers no guide.
    if (plot.CurrentPhase() != nullptr) return plot.CurrentPhase();
    for (BuildPhase* phase : plot.PhasesNotCompleted()) {
        if (!phase->IsCompleted()) return phase;
    }
    return nullptr;
}

}  // namespace

void GuidePlayer::RefreshPlots(float deltaSeconds) {
    _sinceRefresh += deltaSeconds;
    // While no plot is known the search runs on every call; the interval applies only once there
    // is something to play.
    if (!_plots.empty() && _sinceRefresh < kRefreshSeconds) return;
    _sinceRefresh = 0.0f;
    _plots.clear();
    for (BuildingManager* plot : _engine.FindObjectsOfType<BuildingManager>())
        _plots.push_back(plot->HandleOf<BuildingManager>());
}

IFingerGuide* GuidePlayer::LiveGuide() {
    for (const auto& handle : _plots) {
        const BuildingManager* plot = handle.Get();
        // Plots are kept between searches, so one may have gone or been switched off since.
        if (plot == nullptr || !plot->GetGameObject().ActiveInHierarchy()) continue;
        IFingerGuide* deepest = nullptr;
        for (BuildPhase* phase = RunningPhase(*plot); Live(phase);
             phase = phase->CurrentNodePhase()) {
            // Deeper guides overwrite shallower ones, and levels without a guide leave the last
            // one standing: with guides on levels one and two but not three, level two answers.
            if (IFingerGuide* guide = GuideOf(*phase)) deepest = guide;
        }
        if (deepest != nullptr) return deepest;
    }
    return nullptr;
}

bool GuidePlayer::Play(float deltaSeconds, Finger& finger) {
    RefreshPlots(deltaSeconds);
    IFingerGuide* guide = LiveGuide();
    const engine::Camera* camera = _engine.Cameras().MainCamera();
    // The guide is not asked without a camera. Returning here leaves the finger as it is, so a
    // held finger stays down until the caller lifts it.
    if (guide == nullptr || camera == nullptr) return false;
    const FingerTarget target = guide->NextFingerTarget(deltaSeconds);
    glm::vec2 at(target.point);
    if (target.space == FingerTarget::Space::World)
        at = glm::vec2(camera->WorldToScreenPoint(target.point));
    switch (target.action) {
        case FingerTarget::Action::Hold:
            if (finger.Down()) {
                finger.MoveTo(at);
            } else {
                finger.Press(at);
            }
            break;
        case FingerTarget::Action::Tap:
            // A held finger makes this tap wait; it is not lifted here to make room.
            if (!finger.Down()) finger.Tap(at);
            break;
        case FingerTarget::Action::Lift:
            if (finger.Down()) finger.Lift();
            break;
        case FingerTarget::Action::Wait:
            break;
    }
    return true;
}

}  // namespace app
