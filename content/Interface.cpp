#include "content/Interface.h"

#include <string>

#include "content/InterfaceNames.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/panels/UI.h"
#include "ui/panels/menus/Gameplay.h"
#include "ui/panels/menus/LoseMenu.h"
#include "ui/panels/menus/MainMenu.h"
#include "ui/panels/menus/WinMenu.h"

namespace content {
namespace {

// The palette of the interface: warm and bright, readable over the sky.
constexpr engine::Color kShade{0.05f, 0.08f, 0.15f, 0.35f};
constexpr engine::Color kPanel{1.0f, 0.98f, 0.93f, 0.96f};
constexpr engine::Color kAccent{1.0f, 0.62f, 0.16f, 1.0f};
constexpr engine::Color kInk{0.16f, 0.19f, 0.27f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 offset = {0.0f, 0.0f}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return parent.GetEngine().CreateObject(name, &parent.GetTransform());
}

void Label(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
           const engine::Color& color, glm::vec2 anchor, glm::vec2 box) {
    engine::GameObject& object = Child(parent, name);
    Place(object, anchor, box);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
}

// A large rounded button with its caption.
engine::Button& BigButton(engine::GameObject& parent, std::string_view name,
                          const std::string& caption, glm::vec2 anchor) {
    engine::GameObject& object = Child(parent, std::string(name));
    Place(object, anchor, {640.0f, 180.0f});
    auto& face = object.AddComponent<engine::Image>();
    face.SetSprite("rounded");
    face.SetColor(kAccent);
    Label(object, "Caption", caption, 72.0f, kWhite, {0.5f, 0.5f}, {600.0f, 120.0f});
    return object.AddComponent<engine::Button>();
}

template <class Panel>
Panel& PlacePanel(engine::GameObject& canvas, Modules::UI::UI& ui, const std::string& name,
                  int id) {
    engine::GameObject& object = Child(canvas, name);
    object.SetActive(false);
    auto& panel = object.AddComponent<Panel>();
    panel._id = id;
    ui._canvasPanels.push_back(&object);
    return panel;
}

// A card in the middle of the screen with a title.
engine::GameObject& Card(engine::GameObject& panel, const std::string& title) {
    engine::GameObject& shade = Child(panel, "Shade");
    shade.AddComponent<engine::Image>().SetColor(kShade);
    engine::GameObject& card = Child(panel, "Card");
    Place(card, {0.5f, 0.55f}, {900.0f, 900.0f});
    auto& face = card.AddComponent<engine::Image>();
    face.SetSprite("rounded");
    face.SetColor(kPanel);
    Label(card, "Title", title, 96.0f, kInk, {0.5f, 0.8f}, {840.0f, 140.0f});
    return card;
}

void Fill(engine::GameObject& canvas, Modules::UI::UI& ui) {
    auto& start = PlacePanel<MainMenu>(canvas, ui, "StartPanel", 0);
    {
        // The whole screen is the tap area; a hint pulses near the bottom.
        engine::GameObject& area = Child(start.GetGameObject(), std::string(kTapToStartButton));
        area.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        area.AddComponent<engine::Button>().OnClick().AddListener(
            [&start] { start.OnClickTapToStart(); }, start.Watch());
        Label(area, "Hint", "Tap to build", 80.0f, kWhite, {0.5f, 0.2f}, {900.0f, 120.0f});
        Label(area, "Logo", "Domvale", 140.0f, kAccent, {0.5f, 0.82f}, {1000.0f, 200.0f});
    }

    auto& gameplay = PlacePanel<Gameplay>(canvas, ui, "GameplayPanel", 1);
    Label(gameplay.GetGameObject(), "Level", "", 64.0f, kWhite, {0.5f, 0.94f}, {600.0f, 100.0f});

    auto& win = PlacePanel<WinMenu>(canvas, ui, "WinPanel", 2);
    {
        engine::GameObject& card = Card(win.GetGameObject(), "House built!");
        BigButton(card, kNextLevelButton, "Next", {0.5f, 0.2f})
            .OnClick()
            .AddListener([&win] { win.OnClickNextLevel(); }, win.Watch());
    }

    auto& lose = PlacePanel<LoseMenu>(canvas, ui, "LosePanel", 3);
    {
        engine::GameObject& card = Card(lose.GetGameObject(), "Out of time");
        BigButton(card, kTryAgainButton, "Try again", {0.5f, 0.2f})
            .OnClick()
            .AddListener([&lose] { lose.OnClickTryAgaine(); }, lose.Watch());
    }
    ui._initPanelId = 0;
}

}  // namespace

void BuildInterface(engine::Engine& engine) {
    engine::GameObject& canvas = engine.CreateObject("Interface");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1080.0f, 2340.0f});
    Fill(canvas, canvas.AddComponent<Modules::UI::UI>());
}

}  // namespace content
