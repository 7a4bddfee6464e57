/*
 * Creates the palette: one new material for each field of Materials, most with the standard shader
 * and three with shaders of their own. ModelCache holds one palette, and models take their
 * materials from there. Parts are grouped, and floors recognised, by comparing material pointers,
 * so materials from a second palette would not match even with equal colours.
 */
#include "content/models/Materials.h"

#include <string>

#include "platform/engine/render/Shaders.h"

namespace content::models {
namespace {

std::shared_ptr<engine::Material> Shaded(std::string_view shader, std::string name,
                                         const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::string(shader), std::move(name));
    material->SetMainColor(color);
    // The alpha alone decides the queue: glass, water and ghost are below 1 and draw as
    // transparent, while mortar at 1 keeps the default queue.
    if (color.a < 1.0f) material->SetRenderQueue(engine::kRenderQueueTransparent);
    return material;
}

std::shared_ptr<engine::Material> Lit(std::string name, const engine::Color& color) {
    return Shaded(engine::shaders::kStandard, std::move(name), color);
}

}  // namespace

// Saturated but soft: nothing fully dark or fully bright, so the sun and vertex tints
// have room on both sides.
Materials Materials::Make() {
    // Every field needs its line here: one left out stays null, and StaticParts::Build reads the
    // name of each material it was given.
    Materials m;
    m.grass = Lit("Grass", {0.49f, 0.78f, 0.33f, 1.0f});
    m.dirt = Lit("Dirt", {0.74f, 0.55f, 0.38f, 1.0f});
    m.asphalt = Lit("Asphalt", {0.40f, 0.42f, 0.47f, 1.0f});
    m.concrete = Lit("Concrete", {0.86f, 0.85f, 0.82f, 1.0f});
    m.leaves = Lit("Leaves", {0.36f, 0.72f, 0.32f, 1.0f});
    m.wood = Lit("Wood", {0.88f, 0.65f, 0.40f, 1.0f});
    m.roof = Lit("Roof", {0.87f, 0.38f, 0.29f, 1.0f});
    m.plasticRed = Lit("Plastic Red", {0.94f, 0.34f, 0.31f, 1.0f});
    m.plasticYellow = Lit("Plastic Yellow", {1.0f, 0.80f, 0.26f, 1.0f});
    m.plasticBlue = Lit("Plastic Blue", {0.28f, 0.58f, 0.94f, 1.0f});
    m.rubber = Lit("Rubber", {0.26f, 0.28f, 0.32f, 1.0f});
    m.metal = Lit("Metal", {0.76f, 0.79f, 0.83f, 1.0f});
    m.cementPaper = Lit("Cement Paper", {0.95f, 0.89f, 0.74f, 1.0f});
    m.cementPowder = Lit("Cement Powder", {0.70f, 0.71f, 0.73f, 1.0f});
    // Pure white, because vertex colours multiply the main colour and so come out exactly as
    // given.
    m.paint = Lit("Paint", {1.0f, 1.0f, 1.0f, 1.0f});
    m.glass = Lit("Glass", {0.62f, 0.84f, 0.98f, 0.55f});
    m.water = Shaded(engine::shaders::kWater, "Water", {0.30f, 0.66f, 0.96f, 0.65f});
    m.mortar = Shaded(engine::shaders::kMortar, "Mortar", {0.63f, 0.63f, 0.64f, 1.0f});
    m.ghost = Shaded(engine::shaders::kGhost, "Ghost", {0.56f, 0.86f, 1.0f, 0.45f});
    return m;
}

}  // namespace content::models
