#pragma once

// Which ingredient a fill model of the simpler trough shows.
enum class TypeComponentSolution { WATER = 0, CEMENT = 1, SOLUTION = 2 };
