#pragma once

#include "ui/popups/ButtonSelect.h"

// A selection button for a colour option.
class ButtonSelectColor : public ButtonSelect {};
