/*
 * Adds main texture and colour access over the inherited value table, and keeps the keywords
 * sorted and unique. Every keyword method searches by halves, so an insertion out of order would
 * break them all.
 */
#include "platform/engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string shader, std::string name)
    : _shader(std::move(shader)), _name(std::move(name)) {}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(kMainTexture, std::move(texture));
}

Color Material::MainColor() const {
    return Has(kMainColor) ? GetColor(kMainColor) : Color(1.0f);
}

void Material::EnableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    // The search yields both the match and the place to insert: B goes between A and C.
    if (at == _keywords.end() || *at != keyword) _keywords.insert(at, std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    // For an absent keyword the search stops at the next larger one, which must not be erased.
    if (at != _keywords.end() && *at == keyword) _keywords.erase(at);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled)
        EnableKeyword(keyword);
    else
        DisableKeyword(keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

}  // namespace engine
