#include "construction/walls/WallStage.h"

#include "construction/kit/HitFeedback.h"
#include "construction/walls/Brick.h"
#include "construction/walls/BrickLines.h"
#include "construction/walls/WallPreparation.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

namespace {

// The Y-followers take this long to reach a new line.
constexpr float kFollowSeconds = 1.0f;

}  // namespace

void WallStage::Awake() {
    if (IsCompleted()) return;
    // Children are marked active only after their parent wakes: their own flag decides.
    for (Brick* brick : GetGameObject().GetComponentsInChildren<Brick>(true)) {
        if (brick->GetGameObject().ActiveSelf()) brick->Init(this);
    }
}

void WallStage::Init(const PhaseCallback& onCompleteCallback) {
    for (auto& reached : _dicBrcikStages)
        reached.clear();
    // Runs before any line is grouped or set to UI, so the preparation gets the bricks before this
    // start has stepped them.
    if (auto* preparation = GetGameObject().GetComponent<IWallPreparation>()) {
        preparation->PrepairBricksToAnimation();
    }
    BuildPhase::Init(onCompleteCallback);
    _layersBrick = GroupBricksIntoLines(_bricks);
    _activeIndex = -1;
    ActivateNextLine();
}

HitFeedback* WallStage::Feedback() const {
    return GetComponent<HitFeedback>();
}

const std::vector<Brick*>& WallStage::CurrentLine() const {
    // Static, so the reference returned when no line is open outlives the call.
    static const std::vector<Brick*> kNone;
    const bool open = _activeIndex >= 0 && _activeIndex < static_cast<int>(_layersBrick.size());
    return open ? _layersBrick[static_cast<size_t>(_activeIndex)] : kNone;
}

void WallStage::ActivateNextLine() {
    if (_activeIndex + 1 >= static_cast<int>(_layersBrick.size())) {
        // A wall with no line to lay (restored whole) has no work to show done.
        if (_layersBrick.empty()) {
            EndPhase(this);
        } else {
            EndPhaseAfterDoneBeat();
        }
        ResetYController();
        return;
    }
    ++_activeIndex;
    SetState(_activeIndex, TypeStateBrick::UI);
    _currentState = TypeStateBrick::UI;
    UpdateEventState();
    SetupYController();
}

void WallStage::SetState(int indexLineBricks, TypeStateBrick state) {
    if (indexLineBricks < 0 || indexLineBricks >= static_cast<int>(_layersBrick.size())) return;
    for (Brick* brick : _layersBrick[static_cast<size_t>(indexLineBricks)])
        brick->SetState(state);
}

void WallStage::CheckStateCurrentLineBricks(Brick* sender) {
    const auto step = static_cast<size_t>(sender->CurrentState());
    // A place reporting the same step twice counts once: in a line of three, reports from A, A and
    // B leave the line waiting, and C moves it on. With a set for each step, a place that runs
    // ahead is not counted for the step the others are still on.
    if (step >= _dicBrcikStages.size() || !_dicBrcikStages[step].insert(sender).second) return;
    if (_dicBrcikStages[step].size() != CurrentLine().size()) return;
    _currentState = static_cast<TypeStateBrick>(static_cast<int>(_currentState) + 1);
    UpdateEventState();
    if (_currentState != TypeStateBrick::BRICK_COMPLETE) return;
    // Emptied before the next line opens, or the finished line's places would count towards the
    // new one.
    for (auto& reached : _dicBrcikStages)
        reached.clear();
    ActivateNextLine();
}

void WallStage::UpdateEventState() {
    using MyUtilites::EventManager;
    switch (_currentState) {
        case TypeStateBrick::UI:
            EventManager::EmitEvent(EventNames::COMPLETE_UI_ALL_BRICK);
            return;
        case TypeStateBrick::SOLUTION:
            EventManager::EmitEvent(EventNames::COMPLETE_SOLUTION_ALL_PLANE_BRICK);
            return;
        case TypeStateBrick::SMEAR:
            EventManager::EmitEvent(EventNames::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION);
            return;
        case TypeStateBrick::BRICK_FLY:
            EventManager::EmitEvent(EventNames::BRICK_IN_STAGE_ALL_PUTT);
            return;
        case TypeStateBrick::BRICK_COMPLETE:
            EventManager::EmitEvent(EventNames::BRICK_IN_STAGE_ALL_TOOK_ALIGNED);
            return;
        case TypeStateBrick::DISABLE:
        case TypeStateBrick::BRICK_PUTT:
            return;
    }
}

void WallStage::SetupYController() {
    const std::vector<Brick*>& line = CurrentLine();
    if (line.empty()) return;
    const float height = line.front()->GetTransform().Position().y + _yOffsetController;
    _defaultYController.clear();
    for (engine::Transform* follower : _objectYController) {
        if (follower == nullptr) continue;
        const glm::vec3 at = follower->Position();
        _defaultYController.push_back(at);
        engine::TweenPosition(*follower, {at.x, height, at.z}, kFollowSeconds);
    }
}

void WallStage::ResetYController() {
    // Advances past non-null followers only, matching how SetupYController records them: for {A,
    // null, B} two positions are kept, and B takes index 1.
    size_t recorded = 0;
    for (engine::Transform* follower : _objectYController) {
        if (follower == nullptr || recorded >= _defaultYController.size()) continue;
        follower->SetPosition(_defaultYController[recorded++]);
    }
}
