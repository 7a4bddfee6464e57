#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/render/BlendShapeMesh.h"

namespace engine {

class MeshRenderer;

// A mesh that deforms by blend-shape weights, 0 to 100 each: the base shape at 0, each
// shape reached in full at 100. It draws through the MeshRenderer on its object, which it
// gives a mesh of its own; that mesh is brought up to date at the end of a frame in which
// a weight changed (or at once by Apply), so several weights set in one frame cost one
// blend and still meshes cost nothing per frame.
class DeformableMesh final : public Component {
public:
    // The shared shapes to deform; weights start at 0.
    void SetSource(std::shared_ptr<const BlendShapeMesh> source);
    const std::shared_ptr<const BlendShapeMesh>& Source() const { return _source; }

    int BlendShapeCount() const;
    // -1 when there is no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    // Clamped to 0..100; an index out of range is ignored.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for an index out of range.
    float GetBlendShapeWeight(int index) const;

    // The deformed mesh as the weights stand now.
    const std::shared_ptr<Mesh>& BakedMesh();
    // Blends now if a weight changed since the last blend.
    void Apply();

    void Awake() override;
    void LateUpdate() override;

private:
    std::shared_ptr<const BlendShapeMesh> _source;
    std::vector<float> _weights;
    std::shared_ptr<Mesh> _baked = std::make_shared<Mesh>();
    MeshRenderer* _renderer = nullptr;
    bool _dirty = false;
};

}  // namespace engine
