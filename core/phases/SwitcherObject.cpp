/*
 * Sets two lists of objects to opposite active states, skipping null entries; an object in both
 * lists ends as the second loop leaves it.
 */
#include "core/phases/SwitcherObject.h"

#include "platform/engine/GameObject.h"

void SwitcherObject::Switch(bool enable) {
    for (engine::GameObject* object : _objectsToDisable) {
        if (object != nullptr) object->SetActive(!enable);
    }
    for (engine::GameObject* object : _objectsToEnable) {
        if (object != nullptr) object->SetActive(enable);
    }
}
