#pragma once

#include <optional>

#include "audio/SoundEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Color.h"

class HitFeedback;
class TargetHighlight;

namespace content {

// A job's answer to a hit, on the job's object: a burst of `color` sparks from the spot,
// `sound` (if any) from a source of its own, a light haptic pulse, and a pop of the piece
// hit. The job calls Hit on it whenever the finger achieves something.
HitFeedback& AddHitFeedback(engine::GameObject& job, const engine::Color& color,
                            std::optional<SoundEvents> sound);

// The tool's look over a target, over every renderer under `tool` (taken as it is now):
// warmed towards yellow. The job sets it as the tool enters and leaves what it can act on,
// and may name a view to grow (not the tool's root, whose colliders it would grow too).
TargetHighlight& AddTargetHighlight(engine::GameObject& tool);

}  // namespace content
