#pragma once

namespace engine {

// The screen the game is drawn on: its size in pixels and its pixel density. The window
// (or a test) sets it; cameras take their aspect from it. Until then it is a portrait
// phone screen.
class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Dots per inch.
    float Dpi() const { return _dpi; }
    // Width divided by height.
    float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }

    // Sizes below one pixel are raised to one, so the aspect always exists.
    void SetSize(int width, int height) {
        _width = width < 1 ? 1 : width;
        _height = height < 1 ? 1 : height;
    }
    void SetDpi(float dpi) { _dpi = dpi; }

private:
    int _width = 1080;
    int _height = 2340;
    float _dpi = 420.0f;
};

}  // namespace engine
