#pragma once

#include <glm/vec2.hpp>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Texture.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
}  // namespace engine

class ToolRoof;
class TriggerDetectorComposite;

// The roof's paintable surface. On its first frame it gives the renderer's material a fresh
// texture in the roof's colour; while the roof tool's last hit lies on this surface (and the
// tool is on the near side of _pointMaxYZ) it paints a disc there each frame; when the
// coverage grid reports the roof done, the whole texture takes the brush colour and the
// colour is saved with the plot.
class PaintingCollision : public engine::Component {
public:
    static constexpr engine::Color kNoTextureColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color kForcedColor{0.0f, 0.0f, 1.0f, 1.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void PaintingHandler(const ToolRoof& toolRoof);
    void PaintFullTexture(const engine::Color& color);
    void SelectColor(const engine::Color& refColor);
    // Stores the brush colour with the nearest plot above.
    void SaveColor();
    // Fills the texture blue and makes the surface remove itself on its first frame.
    void ForceEnable();

    const std::shared_ptr<engine::Texture>& Texture() const { return _rendTexture; }
    const engine::Color& BrushColor() const { return _color; }

    engine::Transform* _pointMaxYZ = nullptr;
    glm::ivec2 _sizeTexture{512, 256};
    int _scalingDraw = 16;
    engine::Color _color{1.0f};
    engine::MeshRenderer* _renderer = nullptr;
    engine::MeshCollider* _collider = nullptr;

private:
    void OnToolRayHit(const MyUtilites::Payload& payload);
    void OnSelectedColor(const MyUtilites::Payload& payload);
    void OnPaintComplete(const MyUtilites::Payload& payload);
    bool OnNearSide(const ToolRoof& tool) const;

    engine::Color _startColor = kNoTextureColor;
    std::shared_ptr<engine::Texture> _rendTexture;
    bool _didForceEnable = false;

    MyUtilites::Subscriptions<3> _subscriptions{
        MyUtilites::On<&PaintingCollision::OnToolRayHit>(this,
                                                         EventNames::TOOL_ROOF_RAY_HIT_UPDATE),
        MyUtilites::On<&PaintingCollision::OnSelectedColor>(this, EventNames::SELECTED_COLOR),
        MyUtilites::On<&PaintingCollision::OnPaintComplete>(this, EventNames::ROOF_PAINT_COMPLETE),
    };
};
