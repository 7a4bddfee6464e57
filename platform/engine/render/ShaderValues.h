#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/render/Color.h"

namespace engine {

class Texture;

// One value a shader reads: a float, a four-component vector (or colour) or a texture.
using ShaderValue = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

// Named shader values. A material holds one table, each renderer another (its property
// block), and the render world a third (the globals); a shader drawing a renderer finds
// each name in that order (MeshRenderer::FindValue). Setting a name again replaces its
// value, whatever its kind; setting an existing name allocates nothing.
class ShaderValues {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    // A null texture is a value too: it hides a texture found further down the order.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Set(name, std::move(texture));
    }
    void Set(std::string_view name, ShaderValue value);

    // An absent value, or one of another kind, reads as 0, the zero vector or no texture.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return GetVector(name); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const ShaderValue* Find(std::string_view name) const;
    void Remove(std::string_view name);
    void Clear() { _values.clear(); }
    bool Empty() const { return _values.empty(); }

    // In the order the names were first set.
    const std::vector<std::pair<std::string, ShaderValue>>& All() const { return _values; }

private:
    std::vector<std::pair<std::string, ShaderValue>> _values;
};

}  // namespace engine
