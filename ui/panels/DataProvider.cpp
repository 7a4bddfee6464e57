/*
 * The search follows the constructor's argument order and passes over null entries of the wanted
 * type.
 */
#include "ui/panels/DataProvider.h"

namespace Modules::UI {

void* DataProvider::FindData(const std::type_info& type) const {
    for (const Entry& entry : _data) {
        if (entry.value != nullptr && *entry.type == type) return entry.value;
    }
    return nullptr;
}

}  // namespace Modules::UI
