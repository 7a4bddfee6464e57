#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Mesh.h"

namespace engine {
class Engine;
}

namespace content::models {

// The pieces a house is furnished with. Each is one mesh in the "Paint" material, coloured
// by its vertices, standing on its origin, its front towards -z: a piece can take another
// model's look by swapping its mesh alone.
enum class FurnitureKind {
    Sofa,
    Armchair,
    CoffeeTable,
    FloorLamp,
    Rug,
    Bed,
    Nightstand,
    Wardrobe,
    Plant
};

// The mesh of `kind` with `main` as its main colour (upholstery, paint), made once per
// engine and colour.
std::shared_ptr<engine::Mesh> FurnitureMesh(engine::Engine& engine, FurnitureKind kind,
                                            const engine::Color& main);

// An object `name` under `parent` drawing that mesh.
engine::GameObject& FurniturePiece(engine::GameObject& parent, const std::string& name,
                                   FurnitureKind kind, const engine::Color& main);

}  // namespace content::models
