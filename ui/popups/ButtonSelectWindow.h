#pragma once

#include "ui/popups/ButtonSelect.h"

// A selection button for an exterior style.
class ButtonSelectWindow : public ButtonSelect {};
