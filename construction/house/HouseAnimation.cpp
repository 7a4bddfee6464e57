#include "construction/house/HouseAnimation.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

void HouseAnimation::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    StartAnimationRows();
}

void HouseAnimation::StartAnimationRows() {
    StartRoutine(AnimateRows());
}

engine::Routine HouseAnimation::AnimateRows() {
    // The bricks of every row, collected before any moves.
    std::vector<std::pair<engine::Transform*, std::vector<engine::Transform*>>> rows;
    for (engine::Transform* row : _rows) {
        if (row != nullptr) rows.emplace_back(row, row->Children());
    }
    engine::Tween last;
    for (const auto& [row, bricks] : rows) {
        row->GetGameObject().SetActive(true);
        for (engine::Transform* brick : bricks) {
            const glm::vec3 home = brick->Position();
            brick->SetPosition(home + _offsetBricks);
            last =
                engine::TweenPosition(*brick, home, _timeMoveBrick).SetEase(engine::Ease::OutSine);
        }
        co_await engine::WaitForSeconds{_delayRows};
    }
    // The last brick's landing ends the phase; one already home (a glide shorter than the
    // rows' delay) ends it now rather than never.
    if (last.IsActive()) {
        last.OnComplete([self = HandleOf<HouseAnimation>()] {
            if (HouseAnimation* phase = self.Get()) phase->Finish();
        });
    } else {
        Finish();
    }
}

void HouseAnimation::Finish() {
    MyUtilites::EventManager::EmitEvent(EventNames::ON_COMPLETE_WALLS_FULL_ANIMATION);
    EndPhase(this);
}
