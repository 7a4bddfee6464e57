#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/ShaderValues.h"

namespace engine {

// Render queues: lower queues draw first. Queues above kRenderQueueOpaqueLast are
// transparent: drawn after every opaque one, blended, farthest first.
inline constexpr int kRenderQueueBackground = 1000;
inline constexpr int kRenderQueueGeometry = 2000;
inline constexpr int kRenderQueueAlphaTest = 2450;
inline constexpr int kRenderQueueOpaqueLast = 2500;
inline constexpr int kRenderQueueTransparent = 3000;
inline constexpr int kRenderQueueOverlay = 4000;

// How to draw a surface: the shader's name, the shader values of this material (a material
// is a table of them), the shader keywords switched on, and the render queue. Materials are
// shared by pointer between renderers; a copy is an independent material with the same
// values (MeshRenderer::GetMaterial makes one per renderer).
class Material : public ShaderValues {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string shader = "Standard", std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    // The texture "_MainTex", or null.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    // The colour "_Color"; white until set.
    Color MainColor() const;
    void SetMainColor(const Color& color) { SetColor(kMainColor, color); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Sorted by name, each once.
    const std::vector<std::string>& Keywords() const { return _keywords; }

    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    bool IsTransparent() const { return _renderQueue > kRenderQueueOpaqueLast; }

private:
    std::string _shader;
    std::string _name;
    std::vector<std::string> _keywords;
    int _renderQueue = kRenderQueueGeometry;
};

}  // namespace engine
