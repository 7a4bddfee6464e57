/*
 * Works out the button's rectangle from its game object on each call.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ScreenPlacement.h"

namespace engine {

Rect Button::ScreenRect() const {
    return ScreenRectOf(GetGameObject());
}

}  // namespace engine
