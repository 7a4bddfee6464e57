#include "content/SettingsInterface.h"

#include <string>

#include "audio/ButtonSound.h"
#include "audio/settings/ButtonSettings.h"
#include "audio/settings/SettingSwitchButton.h"
#include "content/InterfaceKit.h"
#include "content/InterfaceNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {
namespace {

using namespace ui;

// The gear's corner, and the column of switches under it.
constexpr glm::vec2 kCorner{1.0f, 1.0f};
constexpr glm::vec2 kGearAt{-120.0f, -150.0f};
constexpr float kSwitchStep = 190.0f;
constexpr glm::vec2 kSwitchSize{160.0f, 160.0f};

// A round orange button with a white picture, clicking as buttons do.
engine::Button& RoundButton(engine::GameObject& parent, std::string_view name, glm::vec2 at,
                            glm::vec2 size, const std::string& icon, engine::Image** picture) {
    engine::GameObject& object = Child(parent, std::string(name));
    Place(object, kCorner, size, at);
    Face(object, "circle", kAccent);
    engine::GameObject& iconObject = Child(object, "Icon");
    // The inset follows the button's width: 160 gives 32 on each side and leaves a 96-unit icon.
    Stretch(iconObject, size.x * 0.2f);
    engine::Image& image = Picture(iconObject, icon, kWhite);
    if (picture != nullptr) *picture = &image;
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonSound>();
    return button;
}

// Switch must be a component with `_button`, `_image` and `_icons` fields. `row` counts steps
// below the gear, so 0 would land on the gear itself.
template <class Switch>
void AddSwitch(engine::GameObject& group, std::string_view name, float row, const char* off,
               const char* on) {
    engine::Image* picture = nullptr;
    engine::Button& button = RoundButton(group, name, kGearAt - glm::vec2(0.0f, kSwitchStep * row),
                                         kSwitchSize, off, &picture);
    auto& toggle = button.GetGameObject().AddComponent<Switch>();
    toggle._button = &button;
    toggle._image = picture;
    // The order is off, then on. The picture starts with the off icon, as passed to RoundButton.
    toggle._icons = {off, on};
}

}  // namespace

void AddSettings(engine::GameObject& startPanel) {
    engine::Button& gear =
        RoundButton(startPanel, kSettingsButton, kGearAt, kSwitchSize, "icon_gear", nullptr);
    engine::GameObject& group = Child(startPanel, "SettingsGroup");
    Stretch(group);
    auto& settings = gear.GetGameObject().AddComponent<ButtonSettings>();
    settings._button = &gear;
    settings._container = &group;
    AddSwitch<ButtonSettingSound>(group, kSoundSettingButton, 1.0f, "icon_sound_off",
                                  "icon_sound_on");
    AddSwitch<ButtonSettingsVibro>(group, kVibroSettingButton, 2.0f, "icon_vibro_off",
                                   "icon_vibro_on");
}

}  // namespace content
