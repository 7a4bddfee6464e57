/*
 * Paints discs into a texture of this surface's own where the pointer ray meets its mesh collider.
 * Start makes the texture; without a renderer there is none, and Update and SetPixel then do
 * nothing. Both get their texture coordinate from PointerHit and call Apply once after writing.
 */
#include "construction/roof/PainterTextureMouse.h"

#include "construction/roof/PaintTexture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

constexpr float kPointerRayLength = 1000.0f;

}  // namespace

void PainterTextureMouse::Start() {
    _renderer = GetComponent<engine::MeshRenderer>();
    _collider = GetComponent<engine::MeshCollider>();
    if (_renderer == nullptr) return;
    _rendTexture = MakePaintTexture(_sizeTexture, engine::Color(1.0f));
    // MakePaintTexture has already set trilinear filtering, which the component's own setting
    // replaces here.
    _rendTexture->SetFilter(_filter);
    _rendTexture->Apply();
    // Its own copy, so that no other surface drawn with the material takes the paint.
    if (engine::Material* own = _renderer->GetMaterial()) own->SetMainTexture(_rendTexture);
}

void PainterTextureMouse::Update() {
    // Tested before PointerHit, so that no ray is cast while the pointer is up.
    if (_rendTexture == nullptr || !GetEngine().GetInput().PointerHeld()) return;
    glm::vec2 uv;
    if (!PointerHit(uv)) return;
    PaintDisc(*_rendTexture, uv, _scalingDraw, _color);
    _rendTexture->Apply();
    _lastMaxUV = uv;
}

void PainterTextureMouse::SetPixel() {
    glm::vec2 uv;
    if (_rendTexture == nullptr || !PointerHit(uv)) return;
    // Texture coordinates are scaled to whole pixels: (0.5, 0.25) on a 256 by 256 texture is pixel
    // (128, 64).
    _rendTexture->SetPixel(static_cast<int>(uv.x * static_cast<float>(_rendTexture->Width())),
                           static_cast<int>(uv.y * static_cast<float>(_rendTexture->Height())),
                           kPixelColor);
    _rendTexture->Apply();
}

// `uv` is written only on a hit, so a caller must not read it after a false result.
bool PainterTextureMouse::PointerHit(glm::vec2& uv) const {
    const engine::Camera* camera = GetEngine().Cameras().MainCamera();
    if (camera == nullptr || _collider == nullptr) return false;
    const engine::Ray ray = camera->ScreenPointToRay(GetEngine().GetInput().PointerPosition());
    engine::RaycastHit hit;
    if (!_collider->Raycast(ray, kPointerRayLength, hit)) return false;
    uv = hit.textureCoord;
    return true;
}
