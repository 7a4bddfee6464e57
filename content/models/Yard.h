#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "content/models/GroundRect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Color.h"

namespace content::models {

// Short lawn on every rectangle of `patches` (its parent's space), as one model stored
// under `name`: the yard's open ground, once the building work is cleared away.
engine::GameObject& YardLawn(engine::GameObject& parent, const std::string& name,
                             const std::vector<GroundRect>& patches);

// What a bed's border is made of.
enum class BedEdging { Timber, Stone };

// A low bush in a flower bed: where it stands (bed space, x and z), how wide it is, and the
// tint of its leaves.
struct Bush {
    glm::vec2 at{0.0f};
    float size = 0.5f;
    engine::Color tint{1.0f};
};

// A flower bed, centred on its object's origin.
struct FlowerBedStyle {
    // The cache's key for the bed's meshes: one name to one style.
    std::string name;
    glm::vec2 size{2.0f, 1.0f};
    BedEdging edging = BedEdging::Timber;
    std::vector<Bush> bushes;
    // The flowers' colours, taken in turn.
    std::vector<engine::Color> blossoms;
    int flowers = 30;
    // How tall the flowers stand above the soil.
    float flowerHeight = 0.25f;
    // Seeds the scattering of the flowers, so a bed looks the same on every run.
    std::uint64_t seed = 1;
};

// A bed's three groups, each drawn with one renderer per material, so each can pop in on
// its own.
struct FlowerBedParts {
    // The raised soil and its border.
    engine::GameObject* bed = nullptr;
    engine::GameObject* bushes = nullptr;
    engine::GameObject* flowers = nullptr;
};

FlowerBedParts FlowerBed(engine::GameObject& parent, const FlowerBedStyle& style);

}  // namespace content::models
