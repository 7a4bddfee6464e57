#pragma once

#include "ui/panels/BasePanel.h"

// The panel shown while the player builds.
class Gameplay : public Modules::UI::BasePanel {};
