#include "construction/interior/InteriorProgress.h"

#include "construction/interior/Interior.h"
#include "platform/engine/GameObject.h"

JobProgress InteriorProgress::CurrentJobProgress() const {
    const auto* interior = GetComponent<Interior>();
    if (interior == nullptr) return {};
    return JobProgress::Pieces(interior->ItemsHome(), interior->ItemCount());
}
