/*
 * Reparents the subject on enable, unless a pointer is null or the parent already matches.
 */
#include "input/ParentChanger.h"

#include "platform/engine/Transform.h"

void ParentChanger::OnEnable() {
    if (_subject == nullptr || _parent == nullptr || _subject->Parent() == _parent) return;
    _subject->SetParent(_parent, true);
}
