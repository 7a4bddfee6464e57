#include "construction/door/DoorCoat.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "construction/roof/PaintTexture.h"
#include "core/session/Land.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/store/SettingsStore.h"

namespace {

int32_t Packed(const engine::Color& color) {
    const auto channel = [](float value) {
        return static_cast<int32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

engine::Color Unpacked(int32_t packed) {
    const auto channel = [packed](int shift) {
        return static_cast<float>((packed >> shift) & 0xff) / 255.0f;
    };
    return {channel(16), channel(8), channel(0), 1.0f};
}

std::string KeyOf(const engine::GameObject& object) {
    const Land* land = object.GetComponentInParent<Land>();
    return land != nullptr ? land->ID() + std::string(DoorCoat::kColorKey) : std::string();
}

}  // namespace

void DoorCoat::Start() {
    // Primed already: its painting started as it first showed.
    if (_texture != nullptr) return;
    _painted.assign(static_cast<size_t>(_cells.x * _cells.y), false);
    _paintedCount = 0;
    if (const std::optional<engine::Color> stored = StoredColor()) {
        Show(*stored);
        std::fill(_painted.begin(), _painted.end(), true);
        _paintedCount = static_cast<int>(_painted.size());
    } else if (_renderer != nullptr) {
        _renderer->SetEnabled(false);
    }
}

std::optional<engine::Color> DoorCoat::StoredColor() const {
    const std::string key = KeyOf(GetGameObject());
    const platform::SettingsStore& store = platform::Settings();
    if (key.empty() || !store.HasKey(key)) return std::nullopt;
    return Unpacked(store.GetInt(key));
}

void DoorCoat::Show(const engine::Color& fill) {
    if (_texture == nullptr) {
        _texture = MakePaintTexture(_textureSize, fill);
        if (_renderer != nullptr) {
            if (engine::Material* own = _renderer->GetMaterial()) own->SetMainTexture(_texture);
        }
    } else {
        _texture->Fill(fill);
    }
    _texture->Apply();
    if (_renderer != nullptr) _renderer->SetEnabled(true);
}

void DoorCoat::Prime() {
    Show(_primer);
    _painted.assign(static_cast<size_t>(_cells.x * _cells.y), false);
    _paintedCount = 0;
}

std::optional<glm::vec2> DoorCoat::PointAlong(const engine::Ray& ray) const {
    const engine::Transform& frame = GetTransform();
    const glm::vec3 origin = frame.InverseTransformPoint(ray.origin);
    const glm::vec3 along = frame.InverseTransformPoint(ray.origin + ray.direction) - origin;
    // The coat lies in its local y = 0 plane and is painted from its front (+y) only.
    if (along.y >= 0.0f || origin.y <= 0.0f) return std::nullopt;
    const glm::vec3 at = origin + along * (-origin.y / along.y);
    const glm::vec2 uv{at.x / _size.x + 0.5f, at.z / _size.y + 0.5f};
    if (uv.x < 0.0f || uv.x > 1.0f || uv.y < 0.0f || uv.y > 1.0f) return std::nullopt;
    return uv;
}

glm::vec3 DoorCoat::WorldOf(glm::vec2 uv) const {
    const glm::vec2 local = (uv - 0.5f) * _size;
    return GetTransform().TransformPoint({local.x, 0.0f, local.y});
}

int DoorCoat::PaintAt(glm::vec2 uv) {
    if (_texture == nullptr) return 0;
    const int radius =
        static_cast<int>(std::ceil(_brushRadius / _size.x * static_cast<float>(_textureSize.x)));
    PaintDisc(*_texture, uv, radius, _brush);
    _texture->Apply();
    const glm::vec2 brush = (uv - 0.5f) * _size;
    int newly = 0;
    for (int row = 0; row < _cells.y; ++row) {
        for (int column = 0; column < _cells.x; ++column) {
            const auto index = static_cast<size_t>(row * _cells.x + column);
            if (_painted[index]) continue;
            const glm::vec3 middle = CellMiddle(column, row);
            if (glm::length(glm::vec2(middle.x, middle.z) - brush) > _brushRadius) continue;
            _painted[index] = true;
            ++newly;
        }
    }
    _paintedCount += newly;
    return newly;
}

float DoorCoat::Covered() const {
    return _painted.empty()
               ? 0.0f
               : static_cast<float>(_paintedCount) / static_cast<float>(_painted.size());
}

void DoorCoat::Finish() {
    Show(_brush);
    std::fill(_painted.begin(), _painted.end(), true);
    _paintedCount = static_cast<int>(_painted.size());
    const std::string key = KeyOf(GetGameObject());
    if (key.empty()) return;
    platform::SettingsStore& store = platform::Settings();
    store.SetInt(key, Packed(_brush));
    store.PersistSoon();
}

// In the coat's local frame: x across, z up, on its plane.
glm::vec3 DoorCoat::CellMiddle(int column, int row) const {
    return {
        (static_cast<float>(column) + 0.5f) / static_cast<float>(_cells.x) * _size.x -
            _size.x * 0.5f,
        0.0f,
        (static_cast<float>(row) + 0.5f) / static_cast<float>(_cells.y) * _size.y - _size.y * 0.5f};
}

std::optional<glm::vec3> DoorCoat::NearestBare(const glm::vec3& from) const {
    std::optional<glm::vec3> nearest;
    float best = 0.0f;
    for (int row = 0; row < _cells.y; ++row) {
        for (int column = 0; column < _cells.x; ++column) {
            if (_painted[static_cast<size_t>(row * _cells.x + column)]) continue;
            const glm::vec3 middle = GetTransform().TransformPoint(CellMiddle(column, row));
            const float distance = glm::length(middle - from);
            if (!nearest || distance < best) {
                nearest = middle;
                best = distance;
            }
        }
    }
    return nearest;
}
