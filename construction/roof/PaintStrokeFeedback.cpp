#include "construction/roof/PaintStrokeFeedback.h"

#include "construction/kit/HitFeedback.h"
#include "construction/roof/ToolRoof.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/Engine.h"

void PaintStrokeFeedback::Update() {
    if (_coverage == nullptr || _feedback == nullptr || _tool == nullptr) return;
    _sinceHit += GetEngine().GetTime().DeltaTime();
    const float covered = _coverage->NormalizeComplete();
    if (covered <= _covered || _sinceHit < _interval) return;
    _covered = covered;
    _sinceHit = 0.0f;
    const auto& hit = _tool->LastHit();
    _feedback->Hit(hit ? hit->point : _tool->GetTransform().Position());
}
