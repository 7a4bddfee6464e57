/*
 * Keeps the layer names and a symmetric table of collision masks. Naming, mask building and
 * SetCollision go through Checked, which throws for a layer out of range, while Collide and
 * NameToLayer answer false or -1.
 */
#include "platform/engine/physics/Layers.h"

#include <stdexcept>

namespace engine {

namespace {

size_t Checked(int layer) {
    if (layer < 0 || layer >= Layers::kCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is not within 0..31");
    return static_cast<size_t>(layer);
}

}  // namespace

Layers::Layers() {
    _names[kDefault] = "Default";
    _collidesWith.fill(kAllLayers);
}

void Layers::SetName(int layer, std::string name) {
    _names[Checked(layer)] = std::move(name);
}

const std::string& Layers::LayerToName(int layer) const {
    return _names[Checked(layer)];
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kCount; ++layer) {
        if (_names[static_cast<size_t>(layer)] == name) return layer;
    }
    return -1;
}

LayerMask Layers::MaskOf(int layer) {
    return LayerMask{1} << Checked(layer);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) mask |= MaskOf(layer);
    }
    return mask;
}

void Layers::SetCollision(int layerA, int layerB, bool collide) {
    // Both layers are checked before either mask changes, so a bad one throws with the table
    // untouched.
    const size_t a = Checked(layerA);
    const size_t b = Checked(layerB);
    if (collide) {
        // Both directions are written because Collide reads only one: for layers 2 and 5, bit 5 of
        // mask 2 and bit 2 of mask 5.
        _collidesWith[a] |= MaskOf(layerB);
        _collidesWith[b] |= MaskOf(layerA);
    } else {
        _collidesWith[a] &= ~MaskOf(layerB);
        _collidesWith[b] &= ~MaskOf(layerA);
    }
}

bool Layers::Collide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kCount || layerB < 0 || layerB >= kCount) return false;
    return (_collidesWith[static_cast<size_t>(layerA)] & MaskOf(layerB)) != 0;
}

}  // namespace engine
