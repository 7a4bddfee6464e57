#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/physics/RaycastHit.h"

// The roof tool, moved by the game cursor. While the finger is down it looks straight down
// for the roof's paintable surface; every frame it tells the roof where it stands
// ("TOOL_ROOF_RAY_HIT_UPDATE"). Its collider touches the ghosts of roof pieces and the
// coverage grid of the paint.
class ToolRoof : public engine::Component {
public:
    static constexpr std::string_view kRoofLayer = "ROOF_COLLIDER";
    // The ray starts this far above the tool and reaches this far.
    static constexpr float kRayLift = 10.0f;
    static constexpr float kRayLength = 100.0f;

    // The tool's model pops up to full size: each time the tool shows.
    void Init();

    void OnEnable() override { Init(); }
    void Update() override;

    // The last hit on the roof, kept while the finger is up; none before the first.
    const std::optional<engine::RaycastHit>& LastHit() const { return _lastHit; }

    engine::GameObject* _cursor = nullptr;
    float _timeScaleAnimation = 0.3f;

private:
    std::optional<engine::RaycastHit> _lastHit;
};
