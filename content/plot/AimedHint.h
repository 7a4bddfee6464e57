#pragma once

#include <functional>

#include "platform/engine/GameObject.h"

namespace engine {
class Transform;
}

namespace content {

// How a hint that rides on a job's tool is made: the scale of its hand (see HintScale), how
// far it slides the tool (metres), how high over the tool it goes, and whether it arms when
// its phase starts or waits for the phase to arm it.
struct AimedHintSettings {
    float scale = 1.0f;
    float slide = 1.0f;
    float lift = 0.0f;
    bool armOnStart = true;
};

// A hand at `tool` sliding it towards `target()` (none: it slides the way it last did),
// under `phase`: hidden while a selection overlay is open, shown after idling, hidden by a
// touch and back when the finger lifts.
engine::GameObject& AimedDragHint(engine::GameObject& phase, const char* name,
                                  engine::Transform& tool,
                                  std::function<const engine::Transform*()> target,
                                  const AimedHintSettings& settings);

}  // namespace content
