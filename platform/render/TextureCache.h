#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/render/Texture.h"

namespace render {

// The engine's textures on the GPU, keyed by the texture object: uploaded whole on first use,
// then, whenever its Version differs from the one uploaded (that is, after an Apply), only
// the rectangle the Applies since then changed; dropped once the texture itself is gone.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture's GPU name; a white pixel for none.
    GLuint Get(const std::shared_ptr<engine::Texture>& texture);
    GLuint White() const { return _white; }
    void DropDead();
    std::size_t Size() const { return _textures.size(); }
    // Uploads so far and the pixels they sent, for tests of the upload-on-change rule.
    long Uploads() const { return _uploads; }
    long UploadedPixels() const { return _uploadedPixels; }

private:
    struct Entry {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::weak_ptr<engine::Texture> source;
    };
    void UploadWhole(const engine::Texture& texture, Entry& entry);
    void UploadChange(const engine::Texture& texture, Entry& entry);
    void SetSampling(const engine::Texture& texture);

    std::unordered_map<const engine::Texture*, Entry> _textures;
    GLuint _white = 0;
    long _uploads = 0;
    long _uploadedPixels = 0;
};

}  // namespace render
