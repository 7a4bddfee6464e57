#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/render/Color.h"
#include "ui/buttons/BaseButton.h"
#include "ui/popups/ItemSelect.h"
#include "ui/popups/TypeStateButtonADS.h"

class AdsButtonChecker;

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One option of a selection overlay: its picture, a tick once taken and a badge when it is
// behind a rewarded ad. A click takes the option and hands its event name and payload to the
// overlay.
class ButtonSelect : public BaseButton {
public:
    using SelectCallback = std::function<void(std::string_view keyEvent, ItemSelect& payload)>;

    static constexpr engine::Color kTintShown{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kTintUnavailable{0.5f, 0.5f, 0.5f, 1.0f};

    void Init(SelectCallback onClick, ItemSelect& data);
    void SetState(TypeStateButtonADS typeState);
    // For binding another element's click to this option.
    void OnCustomClick() { OnClick(); }
    void OnClick() override;

    // The payload sent when this option is taken, or null once its option is gone.
    virtual ItemSelect* DataItem() const;
    TypeStateButtonADS CurrentState() const { return _currentState; }

    engine::Image* _iconPreview = nullptr;
    engine::GameObject* _checkerContainer = nullptr;
    engine::GameObject* _adsContainer = nullptr;
    // The rewarded-ad gate of an option marked for one, or none.
    AdsButtonChecker* _adsChecker = nullptr;
    TypeStateButtonADS _startState = TypeStateButtonADS::DEFAULT;

private:
    void Take();
    void SetClickable(bool clickable) const;

    std::vector<engine::Image*> _images;
    SelectCallback _onClick;
    TypeStateButtonADS _currentState = TypeStateButtonADS::DEFAULT;
    engine::Handle<ItemSelect> _data;
};
