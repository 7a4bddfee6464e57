/*
 * Replaces the main texture of the renderer's shared material with a plain one in the roof colour
 * read from the nearest plot above. Of the old texture only the size is used.
 */
#include "construction/roof/ColorPainter.h"

#include "construction/roof/PaintTexture.h"
#include "core/session/Land.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"

void ColorPainter::TryLoadColor() {
    const Land* land = GetGameObject().GetComponentInParent<Land>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    engine::Material* material = renderer != nullptr ? renderer->SharedMaterial().get() : nullptr;
    const std::shared_ptr<engine::Texture> current =
        material != nullptr ? material->MainTexture() : nullptr;
    // Outside a plot, or with nothing to paint, the roof stays as it is.
    if (land == nullptr || current == nullptr) return;
    auto texture = MakePaintTexture({current->Width(), current->Height()}, land->LoadColorRoof());
    // Apply has to come before the handover, because the next line moves the pointer away.
    texture->Apply();
    material->SetMainTexture(std::move(texture));
}
