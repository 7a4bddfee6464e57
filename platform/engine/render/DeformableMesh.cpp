/*
 * Keeps one weight per blend shape and blends the shared shapes into a mesh that stays the same
 * object for the component's whole life. Changing a weight only sets the dirty flag; Apply does
 * the blending, whether called by LateUpdate, BakedMesh or SetSource.
 */
#include "platform/engine/render/DeformableMesh.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"

namespace engine {

void DeformableMesh::SetSource(std::shared_ptr<const BlendShapeMesh> source) {
    _source = std::move(source);
    // Weights belong to shape indices of one source, so a new source starts with all of them at 0.
    _weights.assign(_source != nullptr ? _source->shapes.size() : 0, 0.0f);
    if (_source != nullptr) _baked->SetName(_source->base->Name());
    _dirty = true;
    Apply();
}

int DeformableMesh::BlendShapeCount() const {
    return static_cast<int>(_weights.size());
}

int DeformableMesh::GetBlendShapeIndex(std::string_view name) const {
    return _source != nullptr ? _source->IndexOf(name) : -1;
}

void DeformableMesh::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    weight = std::clamp(weight, 0.0f, 100.0f);
    float& current = _weights[static_cast<std::size_t>(index)];
    // Compared after clamping, so asking for 150 when the weight is already 100 causes no new
    // blend.
    if (current == weight) return;
    current = weight;
    _dirty = true;
}

float DeformableMesh::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return 0.0f;
    return _weights[static_cast<std::size_t>(index)];
}

const std::shared_ptr<Mesh>& DeformableMesh::BakedMesh() {
    Apply();
    return _baked;
}

void DeformableMesh::Apply() {
    if (!_dirty || _source == nullptr || _source->base == nullptr) return;
    _dirty = false;
    BlendInto(*_source, _weights, *_baked);
}

void DeformableMesh::Awake() {
    _renderer = GetComponent<MeshRenderer>();
    // The renderer shares this pointer, so later blends reach it without setting the mesh again.
    if (_renderer != nullptr) _renderer->SetSharedMesh(_baked);
}

void DeformableMesh::LateUpdate() {
    Apply();
}

}  // namespace engine
