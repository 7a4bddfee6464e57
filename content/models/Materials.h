#pragma once

#include <memory>

#include "platform/engine/render/Material.h"

namespace content::models {

// The palette every model draws with: one shared material per surface kind. Models tint
// them further with vertex colours (shading detail, stripes), which multiply the
// material's "_Color".
struct Materials {
    // Ground and site.
    std::shared_ptr<engine::Material> grass;
    std::shared_ptr<engine::Material> dirt;
    std::shared_ptr<engine::Material> asphalt;
    std::shared_ptr<engine::Material> concrete;
    std::shared_ptr<engine::Material> leaves;
    std::shared_ptr<engine::Material> wood;
    std::shared_ptr<engine::Material> roof;
    // Props.
    std::shared_ptr<engine::Material> plasticRed;
    std::shared_ptr<engine::Material> plasticYellow;
    std::shared_ptr<engine::Material> plasticBlue;
    std::shared_ptr<engine::Material> rubber;
    std::shared_ptr<engine::Material> metal;
    std::shared_ptr<engine::Material> cementPaper;
    std::shared_ptr<engine::Material> cementPowder;
    // House fittings: white paint that vertex colours tint to any colour (furniture, frames,
    // pickets), and window glass.
    std::shared_ptr<engine::Material> paint;
    std::shared_ptr<engine::Material> glass;
    // Shaders of their own: translucent "Water", heaving "Mortar", see-through "Ghost".
    std::shared_ptr<engine::Material> water;
    std::shared_ptr<engine::Material> mortar;
    std::shared_ptr<engine::Material> ghost;

    static Materials Make();
};

}  // namespace content::models
