#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/render/Color.h"

// A colour that changes over 0 to 1, as scene data writes it: colour keys at times, blended
// in a straight line between neighbours and held beyond the first and last key.
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        engine::Color color{1.0f};
    };

    Gradient() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
        std::stable_sort(_keys.begin(), _keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    // White when there are no keys.
    engine::Color Evaluate(float time) const {
        if (_keys.empty()) return engine::Color(1.0f);
        if (time <= _keys.front().time) return _keys.front().color;
        for (size_t i = 1; i < _keys.size(); ++i) {
            const Key& next = _keys[i];
            if (time > next.time) continue;
            const Key& previous = _keys[i - 1];
            const float span = next.time - previous.time;
            const float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
            return previous.color + (next.color - previous.color) * t;
        }
        return _keys.back().color;
    }

private:
    std::vector<Key> _keys;
};
