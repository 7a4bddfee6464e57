#pragma once

#include "platform/engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content::models {

// The trees a plot can plant, each grown in full at weight 0 of its one blend shape,
// "Sapling", and a sapling a quarter of its size at 100. About 2.5 to 3.5 tall.
enum class TreeKind { Apple, Pine, Blossom, Birch };
inline constexpr TreeKind kTreeKinds[] = {TreeKind::Apple, TreeKind::Pine, TreeKind::Blossom,
                                          TreeKind::Birch};

// The tree as a template: a drawn, deformable mesh on its root, standing on the origin.
// Its name is what a plot saves when the tree is chosen.
engine::Prefab TreeTemplate(TreeKind kind);

// The patch of dug soil where a tree goes, 0.9 across, drawn and deformable on `object`:
// out of sight under the lawn at weight 0 of its shape "Dug", a dark, open hole at 100.
void Hole(engine::GameObject& object);
// The heap of dug soil beside it: nothing at weight 0 of "Heap", a mound at 100.
void SoilHeap(engine::GameObject& object);

}  // namespace content::models
