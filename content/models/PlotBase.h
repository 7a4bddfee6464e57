#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The slab's thickness: its top, where the house stands, is this high above the site.
inline constexpr float kSlabThickness = 0.2f;

// One building site, centred on its parent's origin: a 10 x 10 m patch of dirt with mounds
// and stones, corner stakes with a string line, and a low wooden formwork round the 8 x 6 m
// slab (8 along x).
struct PlotBaseParts {
    // The site; the patch of dirt is drawn on it directly.
    engine::GameObject* root = nullptr;
    // The mounds of dug earth and the stones lying about, as one group the finished yard
    // clears away.
    engine::GameObject* spoil = nullptr;
    // The four stakes and their string line, as one group a phase can glide in.
    engine::GameObject* stakes = nullptr;
    // The formwork boards and their pegs, as one group.
    engine::GameObject* formwork = nullptr;
    // The slab inside the formwork ("Mortar" material), 0.2 m thick with its base at the
    // origin; it starts empty, at scale (1, 0, 1), and scaling y to 1 pours it.
    engine::GameObject* slab = nullptr;
};

PlotBaseParts PlotBase(engine::GameObject& parent);

// The slab alone, poured ("Mortar" material, base at the parent's origin), as PlotBase makes
// it before emptying it: for a site whose slab is already in.
engine::GameObject& SiteSlab(engine::GameObject& parent);

}  // namespace content::models
