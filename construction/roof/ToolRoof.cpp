/*
 * Pops the tool's model up and tracks the roof below it: a held pointer refreshes _lastHit with a
 * downward ray, and the tool then announces itself, held or not.
 */
#include "construction/roof/ToolRoof.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

void ToolRoof::Init() {
    if (_cursor == nullptr) return;
    engine::Transform& model = _cursor->GetTransform();
    model.SetLocalScale(glm::vec3(0.0f));
    GetEngine()
        .Tweens()
        .To(
            HandleOf<ToolRoof>(), [&model] { return model.LocalScale(); },
            [&model](glm::vec3 scale) { model.SetLocalScale(scale); }, glm::vec3(1.0f),
            _timeScaleAnimation)
        .SetEase(engine::Ease::InOutBounce);
}

void ToolRoof::Update() {
    engine::Engine& engine = GetEngine();
    if (engine.GetInput().PointerHeld()) {
        engine::PhysicsWorld& physics = engine.Physics();
        const engine::LayerMask roof = physics.GetLayers().GetMask({kRoofLayer});
        // With the tool at height 2 the ray runs from 12 down to -88, so a surface slightly above
        // the tool is still found.
        const engine::Ray down{GetTransform().Position() + glm::vec3(0.0f, kRayLift, 0.0f),
                               glm::vec3(0.0f, -1.0f, 0.0f)};
        engine::RaycastHit hit;
        if (roof != 0 && physics.Raycast(down, kRayLength, hit, roof)) {
            _lastHit = hit;
        } else {
            // A held pointer that misses the roof forgets the old hit; a lifted one skips this
            // branch and keeps it.
            _lastHit.reset();
        }
    }
    MyUtilites::EventManager::EmitEvent(EventNames::TOOL_ROOF_RAY_HIT_UPDATE, *this);
}
