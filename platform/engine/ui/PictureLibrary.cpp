/*
 * Packs pictures into one layer table and one shape table. Add stores a picture by name and has
 * Append copy it to the tables' ends; a changed one forces a rebuild, and Find returns its run of
 * layers.
 */
#include "platform/engine/ui/PictureLibrary.h"

namespace engine {

void PictureLibrary::Add(const std::string& name, const VectorPicture& picture) {
    const auto known = _pictures.find(name);
    if (known != _pictures.end() && known->second == picture) return;
    const bool replaces = known != _pictures.end();
    _pictures.insert_or_assign(name, picture);
    if (replaces) {
        // The new version may have more or fewer layers, which would shift the runs after it.
        _layers.clear();
        _shapes.clear();
        for (const auto& [each, itsPicture] : _pictures)
            Append(each, itsPicture);
    } else {
        Append(name, picture);
    }
    ++_version;
}

std::optional<PictureLibrary::Entry> PictureLibrary::Find(std::string_view name) const {
    if (const auto it = _entries.find(name); it != _entries.end()) return it->second;
    return std::nullopt;
}

void PictureLibrary::Append(const std::string& name, const VectorPicture& picture) {
    _entries.insert_or_assign(
        name, Entry{static_cast<int>(_layers.size()), static_cast<int>(picture.layers.size())});
    const int shapeBase = static_cast<int>(_shapes.size());
    _shapes.insert(_shapes.end(), picture.shapes.begin(), picture.shapes.end());
    for (PictureLayer layer : picture.layers) {
        // With 5 shapes already stored, a layer's first shape 2 becomes 7.
        layer.shapes.first += shapeBase;
        _layers.push_back(layer);
    }
}

}  // namespace engine
