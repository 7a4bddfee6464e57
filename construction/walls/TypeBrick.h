#pragma once

// Names of brick colours; nothing branches on them.
enum class TypeBrick { BROWN = 0, RED = 1, PURPLE = 2, YELLOW = 3, GREEN = 4 };
