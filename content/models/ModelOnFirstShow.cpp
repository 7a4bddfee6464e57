#include "content/models/ModelOnFirstShow.h"

namespace content::models {

void ModelOnFirstShow::Awake() {
    StaticModel(GetGameObject(), _name, _build);
    // The layout is needed once: what it captured goes with it.
    _build = nullptr;
}

}  // namespace content::models
