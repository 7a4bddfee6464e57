#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/ShaderValues.h"

namespace engine {

class RenderWorld;

// Draws a mesh with a material at its object's pose. It is visible while it is enabled on
// an object active in the hierarchy; the render world lists it for exactly that time.
class MeshRenderer final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    // The material drawn: the one given, or this renderer's own copy once GetMaterial made it.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    // Gives the renderer a (shared) material; an own copy made before is dropped.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first use a copy of the shared one, which it draws
    // from then on, so changing it changes no other renderer. Null while no material is set.
    Material* GetMaterial();
    bool HasOwnMaterial() const { return _ownsMaterial; }

    // Values for this renderer alone, over those of its material.
    ShaderValues& PropertyBlock() { return _propertyBlock; }
    const ShaderValues& PropertyBlock() const { return _propertyBlock; }

    // The value a shader drawing this renderer reads: from the property block, else the
    // material, else the globals of the render world; null when none has it.
    const ShaderValue* FindValue(std::string_view name) const;

    // The world box around the mesh as the object's pose turns, scales and moves it; the
    // object's position alone without a mesh.
    Bounds WorldBounds() const;

    // The material's queue (geometry without a material).
    int RenderQueue() const;

    bool IsVisible() const { return _slot >= 0; }

    // Whether it darkens what lies beyond it from the sun (on by default). Floors that
    // nothing stands under only receive shadows; leaving them out of the sun's map saves
    // drawing the whole ground into it each frame.
    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    // What it draws into the sun's map in place of its mesh, when set: a plainer shape of the
    // same outline casts the same shadow for a fraction of the triangles.
    const std::shared_ptr<Mesh>& ShadowMesh() const { return _shadowMesh; }
    void SetShadowMesh(std::shared_ptr<Mesh> mesh) { _shadowMesh = std::move(mesh); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Mesh> _shadowMesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    bool _castShadows = true;
    ShaderValues _propertyBlock;
    RenderWorld* _world = nullptr;  // while listed
    int _slot = -1;
};

}  // namespace engine
