#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"

// Dresses a material in one of a set of textures, the one the stored palette choice names
// (wrapping around the set), and follows the choice as it changes.
class PalitraManager : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void UpdatePalitra(int32_t indexTexture);

    std::shared_ptr<engine::Material> _obstacleMaterial;
    std::vector<std::shared_ptr<engine::Texture>> _textures;

private:
    bool _listening = false;
};
