#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers, bit n for layer n.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The 32 object layers by name, and which layers' colliders may touch. Layer 0 is "Default";
// the scene setup names the others. Ray casts and the pointer filter by mask; trigger
// contacts begin only between layers that collide (all of them, until told otherwise).
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    Layers();

    void SetName(int layer, std::string name);
    const std::string& LayerToName(int layer) const;
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;

    static LayerMask MaskOf(int layer);
    // The mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int layerA, int layerB, bool collide);
    // False for a layer outside 0..31.
    bool Collide(int layerA, int layerB) const;

private:
    std::array<std::string, kCount> _names;
    std::array<LayerMask, kCount> _collidesWith;
};

}  // namespace engine
