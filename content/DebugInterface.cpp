#include "content/DebugInterface.h"

#include <string>

#include "audio/ButtonSound.h"
#include "audio/settings/ButtonTestSound.h"
#include "audio/settings/ButtonToggleSoundTestPanel.h"
#include "content/InterfaceKit.h"
#include "content/InterfaceNames.h"
#include "content/LevelTemplate.h"
#include "core/events/EventNames.h"
#include "debug/CrashButton.h"
#include "debug/EventButton.h"
#include "debug/FrameRateText.h"
#include "debug/MemoryText.h"
#include "debug/PickPlotButton.h"
#include "debug/ShowHideButton.h"
#include "debug/TrowelSkinButton.h"
#include "platform/device/Application.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/Dropdown.h"

namespace content {
namespace {

using namespace ui;

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
// Clear of the level label at the top and of the settings gear in the other corner.
constexpr glm::vec2 kDebugButtonAt{110.0f, -150.0f};
constexpr glm::vec2 kDebugButtonSize{150.0f, 110.0f};
// The readouts stand in a column at the left edge, under the job's progress bar (whatever
// the screen's height, as the bar's place is a share of it) and clear of it.
constexpr glm::vec2 kReadoutSize{420.0f, 40.0f};
constexpr float kReadoutStep = 40.0f;
constexpr float kReadoutsUnderBar = 16.0f;
constexpr engine::Color kReadoutInk{0.1f, 0.1f, 0.1f, 1.0f};

constexpr glm::vec2 kPanelSize{900.0f, 1700.0f};
constexpr glm::vec2 kRowSize{760.0f, 130.0f};
constexpr float kRowStep = 160.0f;
constexpr float kFirstRow = 560.0f;
constexpr float kRowHeight = 96.0f;

// The trowel's skins by their saved numbers, as the trowel choice gives them.
const std::vector<TrowelSkinButton::Skin> kTrowelSkins{{1, "plain"}, {2, "golden"}};

engine::Button& CaptionedButton(engine::GameObject& parent, std::string_view name,
                                const std::string& caption, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 offset, const engine::Color& colour) {
    engine::GameObject& object = Child(parent, std::string(name));
    Place(object, anchor, size, offset);
    Face(object, "rounded", colour);
    Label(object, "Caption", caption, 52.0f, colour == kWhite ? kInk : kWhite, {0.5f, 0.5f},
          size - glm::vec2(30.0f, 20.0f));
    object.AddComponent<ButtonSound>();
    return object.AddComponent<engine::Button>();
}

// A row of the panel, counted from the top.
engine::Button& Row(engine::GameObject& panel, std::string_view name, const std::string& caption,
                    float row, glm::vec2 size = kRowSize, float x = 0.0f) {
    return CaptionedButton(panel, name, caption, {0.5f, 0.5f}, size,
                           {x, kFirstRow - kRowStep * row}, kAccent);
}

template <class Behaviour>
Behaviour& On(engine::Button& button) {
    auto& behaviour = button.GetGameObject().AddComponent<Behaviour>();
    behaviour._button = &button;
    return behaviour;
}

void ShowHide(engine::Button& button, engine::GameObject& target, ShowHideButton::Action action) {
    auto& showHide = On<ShowHideButton>(button);
    showHide._target = &target;
    showHide._action = action;
}

engine::Text& Readout(engine::GameObject& parent, const std::string& name, int line) {
    const glm::vec2 underTheBar{0.0f, kJobBarAnchor.y};
    engine::Text& text = Label(parent, name, "", 32.0f, kReadoutInk, underTheBar, kReadoutSize);
    const float below = kJobBarSize.y * 0.5f + kReadoutsUnderBar + kReadoutSize.y * 0.5f;
    text.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {kReadoutSize.x * 0.5f + 30.0f, -below - kReadoutStep * static_cast<float>(line)});
    return text;
}

void AddReadouts(engine::GameObject& parent) {
    parent.AddComponent<FrameRateText>()._text = &Readout(parent, "DebugFrameRate", 0);
    parent.AddComponent<MemoryText>()._text = &Readout(parent, "DebugMemory", 1);
    Readout(parent, "DebugVersion", 2)
        .SetText("Version " + std::string(platform::Application::Version()));
}

// The testers' sound panel: pick an event in the list, play and stop it. Shown while the
// SoundPanel setting is 1; its corner button closes it.
void AddSoundTestPanel(engine::GameObject& canvas, engine::GameObject& debugPanel,
                       float toggleRow) {
    engine::GameObject& panel = Child(canvas, std::string(kSoundTestPanel));
    Place(panel, {0.5f, 0.62f}, {860.0f, 560.0f});
    Face(panel, "rounded", kPanel);
    Label(panel, "Title", "Sound test", 72.0f, kInk, {0.5f, 0.85f}, {600.0f, 110.0f});
    auto& test = panel.AddComponent<ButtonTestSound>();
    test._audioSource = &panel.AddComponent<engine::AudioSource>();

    // Play and Stop first, so that the list, made after them, drops over them.
    const auto playButton = [&panel](std::string_view name, const char* caption, float x) {
        return &CaptionedButton(panel, name, caption, {0.5f, 0.22f}, {300.0f, 130.0f}, {x, 0.0f},
                                kAccent);
    };
    test._buttonON = playButton(kSoundTestPlayButton, "Play", -170.0f);
    test._buttonOFF = playButton(kSoundTestStopButton, "Stop", 170.0f);

    engine::Button& chosen = CaptionedButton(panel, kSoundTestEventButton, "", {0.5f, 0.6f},
                                             {700.0f, kRowHeight}, {0.0f, 0.0f}, kWhite);
    auto& dropdown = panel.AddComponent<Dropdown>();
    dropdown._button = &chosen;
    dropdown._caption = chosen.GetGameObject().GetComponentInChildren<engine::Text>();
    // The list drops over what is below, its first row just under the bar; beneath its rows
    // a catcher over the whole screen takes a press beside them.
    engine::GameObject& list = Child(chosen.GetGameObject(), "List");
    Place(list, {0.5f, 0.0f}, {700.0f, kRowHeight}, {0.0f, -kRowHeight * 0.55f});
    engine::GameObject& closer = Child(list, std::string(kSoundTestListCloser));
    Place(closer, {0.5f, 0.5f}, {8000.0f, 8000.0f});
    Face(closer, "rounded", {0.0f, 0.0f, 0.0f, 0.0f});
    dropdown._closer = &closer.AddComponent<engine::Button>();
    dropdown._list = &list;
    dropdown._rowStep = kRowHeight;
    dropdown._row = {"Row", [](engine::GameObject& row) {
                         Place(row, {0.5f, 0.5f}, {700.0f, kRowHeight - 6.0f});
                         Face(row, "rounded", kWhite);
                         row.AddComponent<engine::Button>();
                         Label(row, "Caption", "", 44.0f, kInk, {0.5f, 0.5f}, {660.0f, 80.0f});
                     }};
    test._dropDown = &dropdown;
    // Left active: as it starts, the panel shows itself only while SoundPanel is 1.

    On<ButtonToggleSoundTestPanel>(Row(debugPanel, kSoundTestToggleButton, "Sound test", toggleRow))
        ._panel = &test;
    On<ButtonToggleSoundTestPanel>(CaptionedButton(panel, kSoundTestCloseButton, "X", {1.0f, 1.0f},
                                                   {110.0f, 110.0f}, {-75.0f, -75.0f}, kAccent))
        ._panel = &test;
}

}  // namespace

void AddDebugTools(engine::GameObject& canvas) {
    engine::GameObject& tools = Child(canvas, "DebugTools");
    Stretch(tools);
    AddReadouts(tools);

    engine::GameObject& panel = Child(tools, std::string(kDebugPanel));
    Place(panel, {0.5f, 0.5f}, kPanelSize);
    Face(panel, "rounded", kPanel);
    Label(panel, "Title", "Debug", 80.0f, kInk, {0.5f, 0.5f}, {600.0f, 120.0f})
        .GetGameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0.0f, kFirstRow + kRowStep});

    const int plots = PlotCount();
    const glm::vec2 plotSize{
        (kRowSize.x - 20.0f * static_cast<float>(plots - 1)) / static_cast<float>(plots),
        kRowSize.y};
    for (int plot = 0; plot < plots; ++plot) {
        const float x = (plotSize.x + 20.0f) *
                        (static_cast<float>(plot) - static_cast<float>(plots - 1) * 0.5f);
        On<PickPlotButton>(Row(panel, DebugPlotButton(plot), "Plot " + std::to_string(plot + 1),
                               0.0f, plotSize, x))
            ._plot = plot;
    }
    engine::Button& skin = Row(panel, kDebugTrowelButton, "", 1.0f);
    auto& skins = On<TrowelSkinButton>(skin);
    skins._caption = skin.GetGameObject().GetComponentInChildren<engine::Text>();
    skins._skins = kTrowelSkins;
    On<EventButton>(Row(panel, kDebugSkipPhaseButton, "Skip phase", 2.0f))._event =
        std::string(EventNames::CLICK_NEXT_PHASE);

    engine::Button& clear = Row(panel, kDebugClearStoreButton, "Clear store", 3.0f);
    On<CrashButton>(Row(panel, kDebugCrashButton, "Crash", 5.0f));
    ShowHide(CaptionedButton(panel, kDebugCloseButton, "X", {1.0f, 1.0f}, {110.0f, 110.0f},
                             {-75.0f, -75.0f}, kAccent),
             panel, ShowHideButton::Action::HIDE);
    // The sound panel's toggle is a row of the panel; the sound panel stands over it.
    AddSoundTestPanel(tools, panel, 4.0f);
    // Clearing the store asks first, in a box over the panel's rows.
    engine::GameObject& confirm = Child(panel, std::string(kDebugConfirmBox));
    Place(confirm, {0.5f, 0.5f}, {820.0f, 520.0f}, {0.0f, kFirstRow - kRowStep * 3.0f});
    Face(confirm, "rounded", kWhite);
    Label(confirm, "Question", "Clear the store and restart?", 56.0f, kInk, {0.5f, 0.72f},
          {760.0f, 120.0f});
    ShowHide(clear, confirm, ShowHideButton::Action::SHOW);
    engine::Button& yes = CaptionedButton(confirm, kDebugConfirmClearButton, "Clear", {0.5f, 0.28f},
                                          {340.0f, 130.0f}, {-190.0f, 0.0f}, kAccent);
    ShowHide(yes, confirm, ShowHideButton::Action::HIDE);
    On<EventButton>(yes)._event = std::string(EventNames::DEBUG_CLEAR_STORE);
    ShowHide(CaptionedButton(confirm, kDebugConfirmCancelButton, "Cancel", {0.5f, 0.28f},
                             {340.0f, 130.0f}, {190.0f, 0.0f}, kWhite),
             confirm, ShowHideButton::Action::HIDE);

    confirm.SetActive(false);
    panel.SetActive(false);
    ShowHide(CaptionedButton(tools, kDebugButton, "Debug", kTopLeft, kDebugButtonSize,
                             kDebugButtonAt, kInk),
             panel, ShowHideButton::Action::TOGGLE);
}

}  // namespace content
