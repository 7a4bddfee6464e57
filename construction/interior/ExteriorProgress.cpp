#include "construction/interior/ExteriorProgress.h"

#include "construction/interior/HouseExteriorSelect.h"
#include "platform/engine/GameObject.h"

JobProgress ExteriorProgress::CurrentJobProgress() const {
    const auto* select = GetComponent<HouseExteriorSelect>();
    if (select == nullptr) return {};
    const int pieces = static_cast<int>(select->_objects.size());
    return JobProgress::Pieces((select->Chosen() ? 1 : 0) + select->PiecesShown(), 1 + pieces);
}
