#pragma once

#include "platform/engine/ui/PictureLibrary.h"

namespace content::sprites {

// The game's interface pictures, by the sprite names content gives its Images: "tick",
// "cross", "ad_badge", "swatch" (its disc in the colour after '#': "swatch#d04030"),
// "smile_cool", "smile_thumbsup", "smile_happy", "icon_trowel", "icon_trowel_gold",
// "icon_screwdriver" and "icon_screwdriver_gold".
void AddInterfacePictures(engine::PictureLibrary& pictures);

}  // namespace content::sprites
