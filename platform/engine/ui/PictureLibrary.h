#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/VectorPicture.h"

namespace engine {

// The interface's pictures by the sprite name an Image carries, filled by content. All
// pictures' layers and shapes stand in two tables, so that a renderer uploads them at once
// and finds a picture by where its layers are.
class PictureLibrary {
public:
    // Where a picture's layers stand in Layers(); each layer's shapes are already placed in
    // Shapes().
    struct Entry {
        int firstLayer = 0;
        int layerCount = 0;
    };

    // Adds a picture under `name`, or replaces the one that had it (a scene built again adds
    // the same pictures again, which changes nothing).
    void Add(const std::string& name, const VectorPicture& picture);
    std::optional<Entry> Find(std::string_view name) const;

    const std::vector<PictureLayer>& Layers() const { return _layers; }
    const std::vector<PictureShape>& Shapes() const { return _shapes; }
    // Grows with every Add that changes a picture, so that a renderer knows when to upload the
    // tables again.
    int Version() const { return _version; }

private:
    void Append(const std::string& name, const VectorPicture& picture);

    std::map<std::string, VectorPicture, std::less<>> _pictures;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<PictureLayer> _layers;
    std::vector<PictureShape> _shapes;
    int _version = 0;
};

}  // namespace engine
