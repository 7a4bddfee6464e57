#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/ui/InterfaceSystem.h"
#include "platform/engine/ui/Rect.h"
#include "platform/render/interface/InterfaceVertex.h"
#include "platform/render/interface/Sprites.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace render {

class GlyphAtlas;

// The triangles of one frame of the interface: every enabled Image and Text of the active
// objects under the enabled canvases, in the interface's draw order, as quads in screen
// pixels. The vertex list is kept between frames, so a steady interface allocates nothing.
class InterfaceBatch {
public:
    explicit InterfaceBatch(GlyphAtlas& atlas) : _atlas(atlas) {}

    // Light text gets a soft dark shadow, so it reads over the scene; dark text never does.
    void SetTextShadow(bool on) { _textShadow = on; }

    void Build(const engine::InterfaceSystem& ui);

    const std::vector<InterfaceVertex>& Vertices() const { return _vertices; }
    // The screen the canvases lay out on, in pixels; zero when no canvas is enabled.
    glm::vec2 ScreenSize() const { return _screen; }

private:
    void AddImage(const engine::Image& image, const engine::ScreenPlacement& placement,
                  const engine::PictureLibrary& pictures);
    void AddText(const engine::Text& text, const engine::ScreenPlacement& placement);
    // Two triangles over `quad`; shape coordinates are measured from the centre of `element`.
    void AddQuad(const engine::Rect& quad, const engine::Rect& element, InterfaceVertex corner,
                 glm::vec2 atlasTopLeft = glm::vec2(0.0f),
                 glm::vec2 atlasBottomRight = glm::vec2(0.0f));
    bool OffScreen(const engine::Rect& quad) const;

    GlyphAtlas& _atlas;
    std::vector<InterfaceVertex> _vertices;
    glm::vec2 _screen{0.0f};
    bool _textShadow = true;
};

}  // namespace render
