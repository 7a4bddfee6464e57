/*
 * Start writes one shared scale to the local scale of each non-null object.
 */
#include "input/ScaleViewsRender.h"

#include "platform/engine/Transform.h"

void ScaleViewsRender::Start() {
    for (engine::Transform* object : _objects) {
        if (object != nullptr) object->SetLocalScale(_scale);
    }
}
