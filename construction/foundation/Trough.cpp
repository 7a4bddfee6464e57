/*
 * Empties the fill models at start by resetting each non-null entry.
 */
#include "construction/foundation/Trough.h"

#include "construction/foundation/ProgressAnimation.h"

void Trough::Start() {
    for (ProgressAnimation* fill : _progressAnimations) {
        if (fill != nullptr) fill->Reset();
    }
}
