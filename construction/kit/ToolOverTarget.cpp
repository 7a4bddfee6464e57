#include "construction/kit/ToolOverTarget.h"

#include "construction/kit/TargetHighlight.h"

void ToolOverTarget::LateUpdate() {
    if (_highlight != nullptr && _overTarget) _highlight->SetOverTarget(_overTarget());
}
