/*
 * Builds the settings corner of the start panel and a sound test panel on the canvas. AddSettings
 * makes the test panel first, because the testers' button at the end needs a reference to it. The
 * gear and the switches all come from RoundButton and hang from the top right corner, and the
 * gear's component is handed the group that holds the switches. The code here only creates objects
 * and links components through their fields; reacting to a press is left to those components.
 */
#include "content/SettingsInterface.h"

#include <string>

#include "audio/ButtonSound.h"
#include "audio/settings/ButtonSettings.h"
#include "audio/settings/ButtonTestSound.h"
#include "audio/settings/ButtonToggleSoundTestPanel.h"
#include "audio/settings/SettingSwitchButton.h"
#include "content/InterfaceKit.h"
#include "content/InterfaceNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/Dropdown.h"

namespace content {
namespace {

using namespace ui;

// The gear's corner, and the column of switches under it.
constexpr glm::vec2 kCorner{1.0f, 1.0f};
constexpr glm::vec2 kGearAt{-120.0f, -150.0f};
// Measured centre to centre, so 160-unit buttons stand 30 apart. Row 1 sits at y = -150 - 190 =
// -340 and row 2 at -530.
constexpr float kSwitchStep = 190.0f;
constexpr glm::vec2 kSwitchSize{160.0f, 160.0f};
constexpr float kRowHeight = 96.0f;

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

// A white bar with a caption, as the drop-down shows the chosen event and lists the others.
engine::GameObject& Bar(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 size, glm::vec2 offset) {
    engine::GameObject& bar = Child(parent, name);
    Place(bar, anchor, size, offset);
    Face(bar, "rounded", kWhite);
    bar.AddComponent<engine::Button>();
    bar.AddComponent<ButtonSound>();
    // The text box is smaller than the bar, 660 by 86 inside 700 by 96, which keeps words off the
    // rounded ends.
    Label(bar, "Caption", "", 48.0f, kInk, {0.5f, 0.5f}, size - glm::vec2(40.0f, 10.0f));
    return bar;
}

ButtonTestSound& SoundTestPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Child(canvas, std::string(kSoundTestPanel));
    Place(panel, {0.5f, 0.62f}, {860.0f, 560.0f});
    Face(panel, "rounded", kPanel);
    Label(panel, "Title", "Sound test", 72.0f, kInk, {0.5f, 0.85f}, {760.0f, 110.0f});
    auto& test = panel.AddComponent<ButtonTestSound>();
    test._audioSource = &panel.AddComponent<engine::AudioSource>();

    engine::GameObject& chosen = Bar(panel, std::string(kSoundTestEventButton), {0.5f, 0.6f},
                                     {700.0f, kRowHeight}, {0.0f, 0.0f});
    auto& dropdown = panel.AddComponent<Dropdown>();
    dropdown._button = chosen.GetComponent<engine::Button>();
    // Looked up while the bar's own caption is the only text beneath it; the row template below
    // carries a caption too.
    dropdown._caption = chosen.GetComponentInChildren<engine::Text>();
    // The list drops over what is below, its first row just under the bar.
    engine::GameObject& list = Child(chosen, "List");
    // Hung from the bar's bottom edge: the centre drops 52.8 and a row is 90 high, so the first
    // row starts 7.8 below the bar.
    Place(list, {0.5f, 0.0f}, {700.0f, kRowHeight}, {0.0f, -kRowHeight * 0.55f});
    dropdown._list = &list;
    dropdown._rowStep = kRowHeight;
    // Captures nothing local, so it can still build rows after this function returns. Rows 90 high
    // on a step of 96 leave 6 between them.
    dropdown._row = {"Row", [](engine::GameObject& row) {
                         Place(row, {0.5f, 0.5f}, {700.0f, kRowHeight - 6.0f});
                         Face(row, "rounded", kWhite);
                         row.AddComponent<engine::Button>();
                         Label(row, "Caption", "", 44.0f, kInk, {0.5f, 0.5f}, {660.0f, 80.0f});
                     }};

    // Buttons 300 wide, centred 170 to either side, leave 40 between them. Unlike the bar, they
    // get no ButtonSound.
    const auto playButton = [&panel](std::string_view name, const char* caption, float x) {
        engine::GameObject& object = Child(panel, std::string(name));
        Place(object, {0.5f, 0.22f}, {300.0f, 130.0f}, {x, 0.0f});
        Face(object, "rounded", kAccent);
        Label(object, "Caption", caption, 60.0f, kWhite, {0.5f, 0.5f}, {280.0f, 100.0f});
        return &object.AddComponent<engine::Button>();
    };
    test._buttonON = playButton(kSoundTestPlayButton, "Play", -170.0f);
    test._buttonOFF = playButton(kSoundTestStopButton, "Stop", 170.0f);
    test._dropDown = &dropdown;
    panel.SetActive(false);
    return test;
}

}  // namespace

void AddSettings(engine::GameObject& canvas, engine::GameObject& startPanel) {
    ButtonTestSound& testPanel = SoundTestPanel(canvas);

    engine::Button& gear =
        RoundButton(startPanel, kSettingsButton, kGearAt, kSwitchSize, "icon_gear", nullptr);
    engine::GameObject& group = Child(startPanel, "SettingsGroup");
    // Filling the start panel gives the group the same top right corner, so kGearAt means the same
    // point for the gear and for the switches.
    Stretch(group);
    auto& settings = gear.GetGameObject().AddComponent<ButtonSettings>();
    settings._button = &gear;
    settings._container = &group;
    AddSwitch<ButtonSettingSound>(group, kSoundSettingButton, 1.0f, "icon_sound_off",
                                  "icon_sound_on");
    AddSwitch<ButtonSettingsVibro>(group, kVibroSettingButton, 2.0f, "icon_vibro_off",
                                   "icon_vibro_on");
    // For testers: a smaller switch at the foot of the column.
    engine::Button& toggle =
        RoundButton(group, kSoundTestToggleButton, kGearAt - glm::vec2(0.0f, kSwitchStep * 2.8f),
                    kSwitchSize * 0.6f, "icon_sound_on", nullptr);
    // The smaller button needs only 2.8 steps: its centre is at y = -682 and its top at -634, 24
    // below the second switch.
    auto& testToggle = toggle.GetGameObject().AddComponent<ButtonToggleSoundTestPanel>();
    testToggle._button = &toggle;
    testToggle._panel = &testPanel;
}

}  // namespace content
