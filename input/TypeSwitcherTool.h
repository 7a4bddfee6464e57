#pragma once

// The tools whose look the player chooses once.
enum class TypeSwitcherTool {
    PUTTY_KNIFE = 0,
    SCREW_DRIVER = 1,
};
