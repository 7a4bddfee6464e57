/*
 * Finds the tuft's trigger unless one was set, and switches it on or off.
 */
#include "garden/Grass.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

void Grass::Awake() {
    if (_collider == nullptr) _collider = GetComponent<engine::Collider>();
}

void Grass::EnableCollider(bool enable) {
    if (_collider != nullptr) _collider->SetEnabled(enable);
}
