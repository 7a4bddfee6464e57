#pragma once

#include <glm/vec3.hpp>

#include "construction/kit/CursorSteering.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class Fence;
class FenceManager;

// The section nearest to `from` whose ghost still stands, of all the fence's runs, or none.
Fence* NearestStandingSection(const FenceManager& manager, const glm::vec3& from);

// How a finger plays the fence: it steers the tool to the nearest ghost still standing,
// section after section, until the whole fence is up.
class FenceGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

private:
    Fence* _target = nullptr;
    CursorSteering _steering;
};
