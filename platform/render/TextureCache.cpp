/*
 * Mirrors CPU-side textures into GL objects while sending as few pixels as it can. A lookup goes
 * by address, then checks that the address still belongs to the same texture: a new one is
 * uploaded whole, a changed version sends its changed rectangle, and an unchanged one costs no GL
 * call. Entries hold their texture weakly, so a dead one keeps its GL object until DropDead runs.
 * GL work happens in the constructor and destructor too, so the context must be current for both.
 */
#include "platform/render/TextureCache.h"

namespace render {

TextureCache::TextureCache() {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const engine::Rgba8 white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _textures)
        glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &_white);
}

GLuint TextureCache::Get(const std::shared_ptr<engine::Texture>& texture) {
    if (texture == nullptr) return _white;
    Entry& entry = _textures[texture.get()];
    // A freed texture's address can be given to a new one. Comparing owners tells them apart,
    // because the weak pointer keeps the old control block from being reused. A fresh entry has no
    // source and counts as expired.
    const bool sameTexture = !entry.source.owner_before(texture) &&
                             !texture.owner_before(entry.source) && !entry.source.expired();
    if (entry.name == 0 || !sameTexture) {
        entry.source = texture;
        UploadWhole(*texture, entry);
    } else if (entry.version != texture->Version()) {
        UploadChange(*texture, entry);
    }
    return entry.name;
}

void TextureCache::DropDead() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::UploadWhole(const engine::Texture& texture, Entry& entry) {
    ++_uploads;
    _uploadedPixels += static_cast<long>(texture.Width()) * texture.Height();
    entry.version = texture.Version();
    if (entry.name == 0) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 lies along v = 0, which is where GL puts its first row too.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    SetSampling(texture);
}

// A texture painted a little each frame sends only its changed rectangle: a brush stroke is
// a few hundred pixels of a texture that may hold a million.
void TextureCache::UploadChange(const engine::Texture& texture, Entry& entry) {
    // Asked before the entry's version is overwritten below, since the old version marks where the
    // changes start.
    const engine::PixelRect changed = texture.ChangedSince(entry.version);
    entry.version = texture.Version();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (!changed.Empty()) {
        ++_uploads;
        _uploadedPixels += static_cast<long>(changed.width) * changed.height;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The pointer passed is the start of the whole image, so GL has to step to the rectangle
        // itself: at x 10, y 20 in a texture 1024 wide it skips 20 * 1024 + 10 = 20490 pixels.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, changed.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
        // Unpack state belongs to the context, and UploadWhole relies on these being zero to read
        // tightly packed rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    }
    // Sampling may have changed without a pixel changing.
    SetSampling(texture);
}

// Acts on whatever is bound to GL_TEXTURE_2D, so both callers bind first. Mipmaps are built from
// level 0, which is why this follows the pixel upload.
void TextureCache::SetSampling(const engine::Texture& texture) {
    const GLint wrap = texture.Wrap() == engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const bool point = texture.Filter() == engine::TextureFilter::Point;
    GLint minify = point ? GL_NEAREST : GL_LINEAR;
    if (texture.HasMipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        if (texture.Filter() == engine::TextureFilter::Trilinear) {
            minify = GL_LINEAR_MIPMAP_LINEAR;
        } else {
            minify = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

}  // namespace render
