/*
 * Flattens the interface into one list of triangles, rebuilt from nothing on each Build. Build
 * walks the objects in draw order and sends each live, enabled image or text to AddImage or
 * AddText, which skip what cannot be seen and fill in a template vertex. AddQuad then stamps that
 * template out as six vertices, so the list keeps the draw order. Letters come from the shared
 * atlas, which may gain new glyphs during the walk.
 */
#include "platform/render/interface/InterfaceBatch.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/interface/GlyphAtlas.h"
#include "platform/render/interface/Utf8.h"

namespace render {
namespace {

constexpr float kNoFillEdge = std::numeric_limits<float>::max();

// How far a rounded rectangle's drop shadow reaches past it; the shader keeps its offset
// and blur within this.
float ShadowMargin(glm::vec2 size) {
    // A 100 by 40 rectangle gets 0.1 * 40 + 2 = 6 pixels; from a shorter side of 300 on, the
    // margin stays at 32.
    return std::min(0.1f * std::min(size.x, size.y), 30.0f) + 2.0f;
}

// Light text casts a shadow, dark text none: a shadow under dark ink only thickens it.
float ShadowStrength(const engine::Color& color) {
    const float luminance = glm::dot(glm::vec3(color), glm::vec3(0.2126f, 0.7152f, 0.0722f));
    // White gets the full 0.6, a luminance of 0.55 gets half of that, and anything at or below
    // 0.35 gets none.
    return 0.6f * glm::smoothstep(0.35f, 0.75f, luminance);
}

}  // namespace

void InterfaceBatch::Build(const engine::InterfaceSystem& ui) {
    _vertices.clear();
    const auto& canvases = ui.Canvases();
    // Set before the walk, because the off-screen tests in AddImage and AddText compare against
    // it. The first canvas stands for the whole screen.
    _screen = canvases.empty() ? glm::vec2(0.0f) : canvases.front()->RootPlacement().rect.Size();
    ui.ForEachInDrawOrder(
        [this, &ui](engine::GameObject& object, const engine::ScreenPlacement& placement) {
            for (const auto& component : object.Components()) {
                if (!component->IsAlive() || !component->Enabled()) continue;
                if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
                    AddImage(*image, placement, ui.Pictures());
                } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
                    AddText(*text, placement);
                }
            }
        });
}

void InterfaceBatch::AddImage(const engine::Image& image, const engine::ScreenPlacement& placement,
                              const engine::PictureLibrary& pictures) {
    const engine::Rect& rect = placement.rect;
    const glm::vec2 size = rect.Size();
    const float alpha = image.GetColor().a * placement.alpha;
    if (image.FillAmount() <= 0.0f || alpha <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    const SpriteLook look = ParseSprite(image.Sprite(), pictures);
    engine::Rect quad = rect;
    // Only the quad grows to make room for the shadow. The half size and the centre passed on
    // still describe the element itself, so its shape does not swell with the margin.
    if (look.sprite == Sprite::Rounded) {
        const float margin = ShadowMargin(size);
        quad.min -= margin;
        quad.max += margin;
    }
    if (OffScreen(quad)) return;
    InterfaceVertex corner;
    corner.halfSize = size * 0.5f;
    corner.color = image.GetColor();
    corner.color.a = alpha;
    corner.own = look.own;
    // The edge is an x measured from the element's centre, like the local position. At a fill of
    // 0.25 and a width of 200 it is (0.25 - 0.5) * 200 = -50, a quarter of the way from -100 to
    // 100. A full image gets an edge no position can reach.
    corner.fillEdge =
        image.FillAmount() >= 1.0f ? kNoFillEdge : (image.FillAmount() - 0.5f) * size.x;
    corner.sprite = static_cast<std::int32_t>(look.sprite);
    corner.pictureLayers = {look.picture.firstLayer, look.picture.layerCount};
    AddQuad(quad, rect, corner);
}

void InterfaceBatch::AddText(const engine::Text& text, const engine::ScreenPlacement& placement) {
    const std::string& content = text.GetText();
    const float lineHeight = text.FontSize() * std::abs(placement.pixelsPerUnit.y);
    const float alpha = text.GetColor().a * placement.alpha;
    if (content.empty() || lineHeight <= 0.0f || alpha <= 0.0f) return;
    // The line sits centred on the rectangle's middle; above or below the screen it is
    // skipped unmeasured.
    const glm::vec2 centre = placement.rect.Center();
    // Allows a whole line height either side of the centre, not half, which leaves slack for glyph
    // cells that stick out of the line.
    if (centre.y + lineHeight < 0.0f || centre.y - lineHeight > _screen.y) return;
    // Converts atlas texels to screen pixels: the atlas line is about 48 texels high, so a 24
    // pixel line gives about 0.5.
    const float texelPixels = lineHeight / _atlas.LineHeight();

    float width = 0.0f;
    // Pointing at the last glyph is sound even when Get adds a new one, since inserting into an
    // unordered_map does not move its elements.
    const Glyph* previous = nullptr;
    // This pass measures the line in texels so that the second can start at its left end. Both
    // must apply the same kerning and advances, or the text drifts off centre.
    for (std::size_t at = 0; at < content.size();) {
        const Glyph& glyph = _atlas.Get(NextCodepoint(content, at));
        if (previous != nullptr) width += _atlas.Kerning(*previous, glyph);
        width += glyph.advance;
        previous = &glyph;
    }

    InterfaceVertex corner;
    corner.color = text.GetColor();
    corner.color.a = alpha;
    corner.fillEdge = kNoFillEdge;
    corner.textShadow = _textShadow ? ShadowStrength(text.GetColor()) : 0.0f;
    corner.texelPixels = texelPixels;
    corner.sprite = static_cast<std::int32_t>(Sprite::Glyph);
    float pen = centre.x - width * texelPixels * 0.5f;
    // Descent is negative, so half the sum is the height of the line's middle above the baseline.
    // With an ascent of 38 and a descent of -10 that is 14 texels, leaving 24 above the centre and
    // 24 below.
    const float baseline = centre.y - (_atlas.Ascent() + _atlas.Descent()) * 0.5f * texelPixels;
    previous = nullptr;
    for (std::size_t at = 0; at < content.size();) {
        const Glyph& glyph = _atlas.Get(NextCodepoint(content, at));
        if (previous != nullptr) pen += _atlas.Kerning(*previous, glyph) * texelPixels;
        previous = &glyph;
        // A letter without ink adds no quad but still moves the pen below.
        if (glyph.size.x > 0) {
            const glm::vec2 topLeft{pen + glyph.bearing.x * texelPixels,
                                    baseline - glyph.bearing.y * texelPixels};
            const glm::vec2 extent = glm::vec2(glyph.size) * texelPixels;
            const engine::Rect quad{{topLeft.x, topLeft.y - extent.y},
                                    {topLeft.x + extent.x, topLeft.y}};
            if (!OffScreen(quad)) {
                // Atlas corners are passed in texels, not fractions, so they stay right if a later
                // letter makes the image taller.
                AddQuad(quad, quad, corner, glm::vec2(glyph.atlasMin),
                        glm::vec2(glyph.atlasMin + glyph.size));
            }
        }
        pen += glyph.advance * texelPixels;
    }
}

void InterfaceBatch::AddQuad(const engine::Rect& quad, const engine::Rect& element,
                             InterfaceVertex corner, glm::vec2 atlasTopLeft,
                             glm::vec2 atlasBottomRight) {
    // Local positions count from the element's centre, which puts them in the same frame as the
    // half size and fill edge.
    const glm::vec2 centre = element.Center();
    auto at = [&](glm::vec2 position, glm::vec2 atlas) {
        corner.position = position;
        corner.local = position - centre;
        corner.atlas = atlas;
        _vertices.push_back(corner);
    };
    // Screen y grows upwards and atlas rows downwards: the quad's top is the cell's top row.
    const glm::vec2 bottomLeft = quad.min;
    const glm::vec2 topRight = quad.max;
    const glm::vec2 bottomRight{quad.max.x, quad.min.y};
    const glm::vec2 topLeft{quad.min.x, quad.max.y};
    const glm::vec2 atlasBottomLeft{atlasTopLeft.x, atlasBottomRight.y};
    const glm::vec2 atlasTopRight{atlasBottomRight.x, atlasTopLeft.y};
    // Two triangles sharing the diagonal from bottom left to top right, both counter-clockwise
    // with y upwards.
    at(bottomLeft, atlasBottomLeft);
    at(bottomRight, atlasBottomRight);
    at(topRight, atlasTopRight);
    at(bottomLeft, atlasBottomLeft);
    at(topRight, atlasTopRight);
    at(topLeft, atlasTopLeft);
}

bool InterfaceBatch::OffScreen(const engine::Rect& quad) const {
    // The comparisons are strict, so a quad that just touches the screen's border is kept.
    return quad.max.x < 0.0f || quad.max.y < 0.0f || quad.min.x > _screen.x ||
           quad.min.y > _screen.y;
}

}  // namespace render
