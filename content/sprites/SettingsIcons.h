#pragma once

#include "platform/engine/ui/PictureLibrary.h"

namespace content::sprites {

// The settings' pictures, white over the round orange buttons they sit on: "icon_gear", and
// each switch off and on: "icon_sound_off", "icon_sound_on", "icon_vibro_off", "icon_vibro_on".
void AddSettingsIcons(engine::PictureLibrary& pictures);

}  // namespace content::sprites
