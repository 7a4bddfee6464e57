#include "garden/Grass.h"

#include "garden/Mower.h"
