/*
 * Looks values up by walking a vector of name and value pairs from the front. Set overwrites a
 * match in place and appends only when there is none, so a name occurs at most once and Find can
 * stop at the first match. The typed getters go through FindAs, which turns both a missing name
 * and a value of another kind into a null pointer.
 */
#include "platform/engine/render/ShaderValues.h"

namespace engine {
namespace {

template <class T>
const T* FindAs(const ShaderValues& values, std::string_view name) {
    const ShaderValue* value = values.Find(name);
    return value != nullptr ? std::get_if<T>(value) : nullptr;
}

}  // namespace

void ShaderValues::Set(std::string_view name, ShaderValue value) {
    for (auto& [existing, stored] : _values) {
        if (existing == name) {
            stored = std::move(value);
            return;
        }
    }
    _values.emplace_back(std::string(name), std::move(value));
}

// The pointer leads into the vector, so setting a new name or removing one can leave it dangling.
const ShaderValue* ShaderValues::Find(std::string_view name) const {
    for (const auto& [existing, stored] : _values) {
        if (existing == name) return &stored;
    }
    return nullptr;
}

float ShaderValues::GetFloat(std::string_view name) const {
    const float* value = FindAs<float>(*this, name);
    return value != nullptr ? *value : 0.0f;
}

glm::vec4 ShaderValues::GetVector(std::string_view name) const {
    const glm::vec4* value = FindAs<glm::vec4>(*this, name);
    return value != nullptr ? *value : glm::vec4(0.0f);
}

std::shared_ptr<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const auto* value = FindAs<std::shared_ptr<Texture>>(*this, name);
    return value != nullptr ? *value : nullptr;
}

void ShaderValues::Remove(std::string_view name) {
    std::erase_if(_values, [name](const auto& entry) { return entry.first == name; });
}

}  // namespace engine
