#include "core/session/Level.h"
