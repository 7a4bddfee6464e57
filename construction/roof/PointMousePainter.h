#pragma once

#include "platform/engine/Component.h"

// Marks where a pointer painter's scene places its point; it carries no behaviour.
class PointMousePainter : public engine::Component {};
