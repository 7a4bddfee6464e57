#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Texture.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
}  // namespace engine

// A surface that paints where the finger touches it: each frame the finger is down, a disc
// of brush colour at the point the pointer ray meets its collider.
class PainterTextureMouse : public engine::Component {
public:
    static constexpr engine::Color kPixelColor{1.0f, 0.0f, 0.0f, 1.0f};

    void Start() override;
    void Update() override;
    // Paints the one pixel under the pointer, red.
    void SetPixel();

    const std::shared_ptr<engine::Texture>& Texture() const { return _rendTexture; }
    glm::vec2 LastMaxUV() const { return _lastMaxUV; }

    glm::ivec2 _sizeTexture{256, 256};
    int _scalingDraw = 8;
    engine::Color _color{1.0f};
    engine::TextureFilter _filter = engine::TextureFilter::Trilinear;

private:
    // The texture coordinate under the pointer on this surface, if it is there.
    bool PointerHit(glm::vec2& uv) const;

    std::shared_ptr<engine::Texture> _rendTexture;
    engine::MeshRenderer* _renderer = nullptr;
    engine::MeshCollider* _collider = nullptr;
    glm::vec2 _lastMaxUV{0.0f};
};
