#pragma once

#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// A line of text centred in its object's rectangle. Labels let the pointer through by
// default, so a label on a button does not stand in the button's way.
class Text final : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Height of a line, in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

private:
    std::string _text;
    float _fontSize = 48.0f;
};

}  // namespace engine
