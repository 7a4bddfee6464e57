#include "platform/engine/ui/ScreenInFront.h"

#include "platform/engine/Engine.h"

namespace engine {

void ScreenInFront::OnEnable() {
    GetEngine().GetInput().CoverGame(true);
}

void ScreenInFront::OnDisable() {
    GetEngine().GetInput().CoverGame(false);
}

}  // namespace engine
