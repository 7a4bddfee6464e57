#include "garden/Mower.h"

#include "garden/Grass.h"
