/*
 * Picks a blend by searching the caller's list once for each from/to pattern, the most specific
 * first; the reference returned points into that list or is `fallback` itself.
 */
#include "platform/engine/camera/CameraBlend.h"

namespace engine {
namespace {

const CameraBlend* FirstMatch(const std::vector<CustomBlend>& custom, std::string_view from,
                              std::string_view to) {
    for (const CustomBlend& entry : custom) {
        if (entry.from == from && entry.to == to) return &entry.blend;
    }
    return nullptr;
}

}  // namespace

const CameraBlend& FindBlend(const std::vector<CustomBlend>& custom, std::string_view from,
                             std::string_view to, const CameraBlend& fallback) {
    const std::string_view searches[][2] = {
        {from, to}, {kAnyCamera, to}, {from, kAnyCamera}, {kAnyCamera, kAnyCamera}};
    for (const auto& [searchFrom, searchTo] : searches) {
        // Skipped so that an empty name cannot match an entry whose own name was left empty.
        if (searchFrom.empty() || searchTo.empty()) continue;
        if (const CameraBlend* found = FirstMatch(custom, searchFrom, searchTo)) return *found;
    }
    return fallback;
}

}  // namespace engine
