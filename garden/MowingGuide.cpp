/*
 * Leads the finger along a zigzag over the lawn's rectangle. Each call steers the cursor to the
 * current waypoint and, once it has arrived, sets the next one for the following call. The finger
 * lifts when there is no phase, centre or CustomGameCursor, or when the phase is ending.
 */
#include "garden/MowingGuide.h"

#include "garden/TileGrass.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"

void MowingGuide::Awake() {
    _phase = GetComponent<TileGrass>();
}

FingerTarget MowingGuide::NextFingerTarget(float deltaSeconds) {
    const auto* cursor =
        _phase != nullptr ? dynamic_cast<CustomGameCursor*>(_phase->_cursor) : nullptr;
    if (cursor == nullptr || _sweepCentre == nullptr || _phase->Ending()) {
        return FingerTarget::Lift();
    }
    bool arrived = false;
    const FingerTarget move =
        _steering.Toward(GetEngine(), *cursor, Waypoint(), deltaSeconds, _tolerance, arrived);
    if (arrived) NextWaypoint();
    return move;
}

glm::vec3 MowingGuide::Waypoint() const {
    const glm::vec3 centre = _sweepCentre->Position();
    const glm::vec2 half = 0.5f * _sweepSize;
    const float z = centre.z - half.y + _rowSpacing * (static_cast<float>(_row) + 0.5f);
    // Even rows run towards +x, odd rows back.
    const bool forwards = _row % 2 == 0;
    // _toRowEnd false means the row's start: row 0 goes from -x to +x, row 1 starts at +x and goes
    // back, so changing rows is a short sideways move.
    const float side = (forwards == _toRowEnd) ? 1.0f : -1.0f;
    return {centre.x + side * half.x, centre.y, z};
}

void MowingGuide::NextWaypoint() {
    if (!_toRowEnd) {
        _toRowEnd = true;
        return;
    }
    _toRowEnd = false;
    ++_row;
    // A size of 1 with spacing 0.5 gives rows 0 and 1, then starts over. _rowSpacing must be above
    // zero, or the rows never wrap.
    if (_rowSpacing * static_cast<float>(_row) >= _sweepSize.y) _row = 0;
}
