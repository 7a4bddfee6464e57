#pragma once

#include <string>
#include <utility>

#include "platform/engine/Object.h"

// One option of a choice: the event reported when it is chosen and the picture shown for
// it. Options are data assets made by content and owned by an ItemSelectAssets; an option
// travels as the payload of its own event, so a listener takes it back with
// Payload::As<the variant it offered>().
class ItemSelect : public engine::Object {
public:
    ItemSelect() = default;
    ItemSelect(std::string keyEvent, std::string iconPreview)
        : _keyEvent(std::move(keyEvent)), _iconPreview(std::move(iconPreview)) {}

    const std::string& KeyEvent() const { return _keyEvent; }
    // The sprite name of its picture, as an engine::Image draws it.
    const std::string& IconPreview() const { return _iconPreview; }
    // What is sent with KeyEvent: the option itself.
    virtual ItemSelect& Data() { return *this; }

    std::string _keyEvent;
    std::string _iconPreview;
};
