/*
 * Uses the kind's number as an index into the instance's list; an index past its end or a null
 * entry is skipped.
 */
#include "audio/VibroEmiter.h"

void VibroEmiter::Vibrate(TypeVibroConfig type) {
    const auto index = static_cast<std::size_t>(type);
    const std::vector<std::shared_ptr<VibrationConfig>>& configs = Instance()._configs;
    if (index < configs.size() && configs[index] != nullptr) configs[index]->Vibrate();
}
