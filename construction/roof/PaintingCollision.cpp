#include "construction/roof/PaintingCollision.h"

#include "construction/roof/PaintTexture.h"
#include "construction/roof/ToolRoof.h"
#include "core/session/Land.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "ui/popups/ItemSelectColor.h"

void PaintingCollision::OnEnable() {
    _subscriptions.Enable();
}

void PaintingCollision::OnDisable() {
    _subscriptions.Disable();
}

void PaintingCollision::Start() {
    // Tested first, so that a surface about to be removed changes neither its layer nor its
    // material.
    if (_didForceEnable) {
        GetEngine().Destroy(*this);
        return;
    }
    engine::GameObject& self = GetGameObject();
    // The layer is looked up by the name ToolRoof declares. A negative result means there is no
    // such layer, and the object stays on the one it has.
    if (const int layer = GetEngine().Physics().GetLayers().NameToLayer(ToolRoof::kRoofLayer);
        layer >= 0) {
        self.SetLayer(layer);
    }
    engine::Material* material = _renderer != nullptr ? _renderer->SharedMaterial().get() : nullptr;
    const std::shared_ptr<engine::Texture> current =
        material != nullptr ? material->MainTexture() : nullptr;
    // One pixel stands for the whole roof, so an old texture of several colours is reduced to the
    // colour at its corner.
    _startColor = current != nullptr ? current->GetPixel(0, 0) : kNoTextureColor;
    _rendTexture = MakePaintTexture(_sizeTexture, _startColor);
    _rendTexture->Apply();
    if (material != nullptr) material->SetMainTexture(_rendTexture);
}

void PaintingCollision::OnToolRayHit(const MyUtilites::Payload& payload) {
    if (const auto* tool = payload.As<ToolRoof>()) PaintingHandler(*tool);
}

void PaintingCollision::PaintingHandler(const ToolRoof& toolRoof) {
    const std::optional<engine::RaycastHit>& hit = toolRoof.LastHit();
    // Each enabled surface hears each hit event, so it has to check that the hit is on its own
    // collider. The null test matters too: an unset _collider would equal a hit that carries none.
    if (_rendTexture == nullptr || !hit || _collider == nullptr || hit->collider != _collider)
        return;
    if (!OnNearSide(toolRoof)) return;
    PaintDisc(*_rendTexture, hit->textureCoord, _scalingDraw, _color);
    _rendTexture->Apply();
}

// The marker's frame: the tool paints only where its local z is not beyond it.
bool PaintingCollision::OnNearSide(const ToolRoof& tool) const {
    if (_pointMaxYZ == nullptr) return true;
    // With an unrotated, unscaled marker at z 5, a tool at z 4 has local z -1 and paints, while
    // one at z 6 has local z 1 and does not. Without a marker the tool paints from either side.
    return _pointMaxYZ->InverseTransformPoint(tool.GetTransform().Position()).z <= 0.0f;
}

void PaintingCollision::OnSelectedColor(const MyUtilites::Payload& payload) {
    if (const auto* item = payload.As<ItemSelectColor>()) SelectColor(item->Color());
}

void PaintingCollision::SelectColor(const engine::Color& refColor) {
    _color = refColor;
}

void PaintingCollision::OnPaintComplete(const MyUtilites::Payload&) {
    // The fill closes the gaps between the discs, so the roof ends in the same single colour that
    // is saved.
    PaintFullTexture(_color);
    SaveColor();
}

void PaintingCollision::PaintFullTexture(const engine::Color& color) {
    if (_rendTexture == nullptr) return;
    _rendTexture->Fill(color);
    _rendTexture->Apply();
}

void PaintingCollision::SaveColor() {
    // Outside any plot the colour is not kept.
    if (Land* land = GetGameObject().GetComponentInParent<Land>()) land->SaveColorRoof(_color);
}

void PaintingCollision::ForceEnable() {
    PaintFullTexture(kForcedColor);
    _didForceEnable = true;
}
