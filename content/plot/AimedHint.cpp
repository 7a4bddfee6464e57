#include "content/plot/AimedHint.h"

#include "construction/kit/HintAim.h"
#include "content/plot/TutorHints.h"
#include "platform/engine/Transform.h"
#include "ui/tutor/TutorInputWait.h"

namespace content {

engine::GameObject& AimedDragHint(engine::GameObject& phase, const char* name,
                                  engine::Transform& tool,
                                  std::function<const engine::Transform*()> target,
                                  const AimedHintSettings& settings) {
    // The hand's path is drawn at the hint's scale: its slide in the hint's own units.
    engine::GameObject& hint =
        DragHint(phase, name, glm::vec3(0.0f),
                 {glm::vec3(0.0f), {0.0f, 0.0f, settings.slide / settings.scale}});
    hint.GetTransform().SetLocalScale(glm::vec3(settings.scale));
    AddHint<TutorInputWait>(hint, false, settings.armOnStart, false);
    auto& aim = hint.AddComponent<HintAim>();
    aim._tool = &tool;
    aim._lift = settings.lift;
    aim._target = std::move(target);
    return hint;
}

}  // namespace content
