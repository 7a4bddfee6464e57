#include "content/models/Tiles.h"

#include <string>

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

engine::Color Tone(TileStyle style, int shade) {
    const float k = shade == 0 ? 1.0f : 0.9f;
    switch (style) {
        case TileStyle::Slate:
            return {0.62f * k, 0.68f * k, 0.76f * k, 1.0f};
        case TileStyle::Terracotta:
            return {0.86f * k, 0.52f * k, 0.38f * k, 1.0f};
        case TileStyle::Sandstone:
            break;
    }
    return {0.93f * k, 0.84f * k, 0.66f * k, 1.0f};
}

}  // namespace

engine::GameObject& PavingTile(engine::GameObject& parent, TileStyle style, int shade) {
    const engine::Color tone = Tone(style, shade);
    const std::string name =
        "Tile " + std::to_string(static_cast<int>(style)) + "." + std::to_string(shade);
    return StaticModel(parent, name, [&](StaticParts& parts, const Materials& m) {
        // Seen from above: only the edges round its top (and bottom) are rounded, the shape's
        // front turned up by swapping its axes exactly, so that the tile keeps the very
        // bounds of a rounded slab; its shadow is the plain slab.
        const glm::vec3 size{kTileSize - 0.04f, kTileSize - 0.04f, 0.05f};
        const glm::mat4 frontUp(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, -1, 0),
                                glm::vec4(0, 1, 0, 0), glm::vec4(0, 0.025f, 0, 1));
        const auto shadow = engine::BoxMesh(size);
        parts.Add(m.paint, *engine::BevelledFrontBoxMesh(size, 0.015f), frontUp, tone,
                  shadow.get());
    });
}

}  // namespace content::models
