#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/render/Texture.h"

namespace render {

// The engine's textures on the GPU, keyed by the texture object: uploaded on first use and
// again whenever its Version differs from the one uploaded (that is, after an Apply),
// dropped once the texture itself is gone.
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
    // Uploads so far, for tests of the upload-on-change rule.
    long Uploads() const { return _uploads; }

private:
    struct Entry {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::weak_ptr<engine::Texture> source;
    };
    void Upload(const engine::Texture& texture, Entry& entry);

    std::unordered_map<const engine::Texture*, Entry> _textures;
    GLuint _white = 0;
    long _uploads = 0;
};

}  // namespace render
