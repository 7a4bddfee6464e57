/*
 * Makes textures to paint on and stamps discs into them. A disc is written row by row, with at
 * most one SetPixels call for each row.
 */
#include "construction/roof/PaintTexture.h"

std::shared_ptr<engine::Texture> MakePaintTexture(glm::ivec2 size, const engine::Color& fill) {
    auto texture = std::make_shared<engine::Texture>(size.x, size.y, fill);
    texture->SetMipmaps(false);
    texture->SetWrap(engine::TextureWrap::Clamp);
    texture->SetFilter(engine::TextureFilter::Trilinear);
    return texture;
}

void PaintDisc(engine::Texture& texture, glm::vec2 uv, int radius, const engine::Color& color) {
    const int cx = static_cast<int>(uv.x * static_cast<float>(texture.Width()));
    const int cy = static_cast<int>(uv.y * static_cast<float>(texture.Height()));
    // Strictly inside: distance squared below r squared, in whole numbers.
    const int limit = radius * radius;
    // With radius 2 the limit is 4 and the rows run from cy - 2 to cy + 1. In row cy, pixel cx - 2
    // gives 4, which is not below 4, so the run is cx - 1 to cx + 1. Row cy - 2 has no pixel
    // inside and writes nothing.
    for (int j = cy - radius; j < cy + radius; ++j) {
        const int dy = cy - j;
        const auto inside = [&](int i) { return (cx - i) * (cx - i) + dy * dy < limit; };
        // A row's pixels inside the disc are one run.
        int first = cx - radius;
        int end = cx + radius;
        while (first < end && !inside(first))
            ++first;
        while (end > first && !inside(end - 1))
            --end;
        if (end > first) texture.SetPixels(first, j, end - first, color);
    }
}
