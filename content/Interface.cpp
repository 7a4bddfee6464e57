#include "content/Interface.h"

#include <string>
#include <utility>

#include "ads/AdsButtonChecker.h"
#include "audio/ButtonSound.h"
#include "content/DebugInterface.h"
#include "content/InterfaceKit.h"
#include "content/InterfaceNames.h"
#include "content/SettingsInterface.h"
#include "content/sprites/InterfacePictures.h"
#include "content/sprites/SettingsIcons.h"
#include "core/phases/LivePhase.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/TweenRunner.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/panels/GamePanels.h"
#include "ui/panels/UI.h"
#include "ui/panels/menus/Gameplay.h"
#include "ui/panels/menus/LoseMenu.h"
#include "ui/panels/menus/MainMenu.h"
#include "ui/panels/menus/WinMenu.h"
#include "ui/popups/PopupPanel.h"
#include "ui/popups/SelectMenu.h"
#include "ui/popups/SmilePopup.h"
#include "ui/presentation/UIAlfaToggle.h"
#include "ui/progress/JobProgressDisplay.h"
#include "ui/progress/LevelNumberText.h"
#include "ui/progress/ProgressBar.h"

namespace content {
namespace {

// The layout kit is this file's vocabulary.
using namespace ui;

// How a smile reaction enters: it pops up from nothing and drifts upwards while it lives.
constexpr float kSmileScaleInSeconds = 0.35f;
constexpr float kSmileRise = 120.0f;

// A large rounded button with its caption.
engine::Button& BigButton(engine::GameObject& parent, std::string_view name,
                          const std::string& caption, glm::vec2 anchor) {
    engine::GameObject& object = Child(parent, std::string(name));
    Place(object, anchor, {640.0f, 180.0f});
    Face(object, "rounded", kAccent);
    Label(object, "Caption", caption, 72.0f, kWhite, {0.5f, 0.5f}, {600.0f, 120.0f});
    object.AddComponent<ButtonSound>();
    return object.AddComponent<engine::Button>();
}

template <class Panel>
Panel& PlacePanel(engine::GameObject& canvas, Modules::UI::UI& ui, const std::string& name,
                  Modules::UI::GamePanel id) {
    engine::GameObject& object = Child(canvas, name);
    object.SetActive(false);
    auto& panel = object.AddComponent<Panel>();
    panel._id = Modules::UI::PanelId(id);
    ui._canvasPanels.push_back(&object);
    return panel;
}

// A full-screen dim behind a card or an overlay; it also keeps taps off the world.
void Shade(engine::GameObject& parent) {
    Face(Child(parent, "Shade"), "", kShade);
}

// A card in the middle of the screen with a title.
engine::GameObject& Card(engine::GameObject& panel, const std::string& title) {
    Shade(panel);
    engine::GameObject& card = Child(panel, "Card");
    Place(card, {0.5f, 0.55f}, {900.0f, 900.0f});
    Face(card, "rounded", kPanel);
    Label(card, "Title", title, 96.0f, kInk, {0.5f, 0.8f}, {840.0f, 140.0f});
    return card;
}

// How far the live job is, under the level number at the top of the gameplay panel: out of
// the way of the work below it and of the pouring bar, which floats over its prop.
void AddJobProgress(engine::GameObject& panel) {
    engine::GameObject& object = Child(panel, "JobProgress");
    Stretch(object);
    auto& display = object.AddComponent<JobProgressDisplay>();
    display._source = []() -> const IJobProgress* { return LiveComponent<IJobProgress>(); };
    engine::GameObject& container = Child(object, "Bar");
    Place(container, kJobBarAnchor, kJobBarSize);
    Picture(container, "pill", kTrack);
    engine::GameObject& fill = Child(container, "Fill");
    Stretch(fill, 10.0f);
    display._fill = &Picture(fill, "pill", kAccent);
    display._count = &Label(container, "Count", "", 48.0f, kWhite, {0.5f, 0.5f}, {600.0f, 64.0f});
    container.SetActive(false);
    display._container = &container;
}

// The panels; returns the start panel's object.
engine::GameObject& Fill(engine::GameObject& canvas, Modules::UI::UI& ui) {
    auto& start = PlacePanel<MainMenu>(canvas, ui, "StartPanel", Modules::UI::GamePanel::START);
    {
        // The whole screen is the tap area; a hint pulses near the bottom.
        engine::GameObject& area = Child(start.GetGameObject(), std::string(kTapToStartButton));
        area.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        area.AddComponent<engine::Button>().OnClick().AddListener(
            [&start] { start.OnClickTapToStart(); }, start.Watch());
        Label(area, "Hint", "Tap to build", 80.0f, kWhite, {0.5f, 0.2f}, {900.0f, 120.0f});
        Label(area, "Logo", "Domvale", 140.0f, kAccent, {0.5f, 0.82f}, {1000.0f, 200.0f});
    }

    auto& gameplay =
        PlacePanel<Gameplay>(canvas, ui, "GameplayPanel", Modules::UI::GamePanel::GAMEPLAY);
    engine::Text& level = Label(gameplay.GetGameObject(), "Level", "", 64.0f, kWhite, {0.5f, 0.94f},
                                {600.0f, 100.0f});
    level.GetGameObject().AddComponent<LevelNumberText>()._text = &level;
    AddJobProgress(gameplay.GetGameObject());

    auto& win = PlacePanel<WinMenu>(canvas, ui, "WinPanel", Modules::UI::GamePanel::WIN);
    {
        engine::GameObject& card = Card(win.GetGameObject(), "House built!");
        engine::GameObject& cheer = Child(card, "Cheer");
        Place(cheer, {0.5f, 0.55f}, {300.0f, 300.0f});
        Picture(cheer, "smile_happy", kWhite);
        BigButton(card, kNextLevelButton, "Next", {0.5f, 0.2f})
            .OnClick()
            .AddListener([&win] { win.OnClickNextLevel(); }, win.Watch());
    }

    auto& lose = PlacePanel<LoseMenu>(canvas, ui, "LosePanel", Modules::UI::GamePanel::LOSE);
    {
        engine::GameObject& card = Card(lose.GetGameObject(), "Out of time");
        BigButton(card, kTryAgainButton, "Try again", {0.5f, 0.2f})
            .OnClick()
            .AddListener([&lose] { lose.OnClickTryAgaine(); }, lose.Watch());
    }
    ui._initPanelId = Modules::UI::PanelId(Modules::UI::GamePanel::START);
    return start.GetGameObject();
}

// An option button: a white rounded face (the selection states tint every picture on it),
// its option's icon, a caption, the tick of a taken option and the badge of one behind an ad.
ButtonSelect& OptionButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 offset, const std::string& caption) {
    engine::GameObject& object = Child(parent, name);
    Place(object, anchor, size, offset);
    Face(object, "rounded", kWhite);
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<ButtonSound>();
    auto& select = object.AddComponent<ButtonSelect>();
    select._button = &button;

    engine::GameObject& icon = Child(object, "Icon");
    Place(icon, {0.5f, 0.58f}, size * 0.62f);
    select._iconPreview = &Picture(icon, "", kWhite);
    Label(object, "Caption", caption, 52.0f, kInk, {0.5f, 0.13f}, {size.x, 70.0f});

    engine::GameObject& tick = Child(object, "Tick");
    Place(tick, {0.84f, 0.86f}, {96.0f, 96.0f});
    Picture(tick, "tick", kWhite);
    tick.SetActive(false);
    select._checkerContainer = &tick;

    engine::GameObject& badge = Child(object, "AdBadge");
    Place(badge, {0.18f, 0.86f}, {104.0f, 72.0f});
    Picture(badge, "ad_badge", kWhite);
    badge.SetActive(false);
    select._adsContainer = &badge;
    return select;
}

// An option the player unlocks by watching a rewarded ad.
void BehindRewardedAd(ButtonSelect& option) {
    option._startState = TypeStateButtonADS::ADS_ENABLE;
    option._adsChecker = &option.GetGameObject().AddComponent<AdsButtonChecker>();
}

// A selection overlay on the canvas: its container, hidden until a request comes, dims the
// screen behind what it shows.
template <class SelectOverlayType>
SelectOverlayType& Overlay(engine::GameObject& canvas, const std::string& name,
                           const std::string& containerName) {
    engine::GameObject& object = Child(canvas, name);
    auto& overlay = object.AddComponent<SelectOverlayType>();
    engine::GameObject& container = Child(object, containerName);
    container.SetActive(false);
    overlay._container = &container;
    Shade(container);
    return overlay;
}

// Two rows of three options on a warm card near the bottom, above the thumb; a request with
// fewer options shows only theirs. With ads set up, the fourth option is unlocked by a
// rewarded ad: the last of a menu of four (the sofa's colours), one of the roof's six.
void AddSelectMenu(engine::GameObject& canvas, bool rewardedChoices) {
    auto& menu = Overlay<SelectMenu>(canvas, "SelectMenu", "SelectMenuContainer");
    engine::GameObject& card = Child(*menu._container, "Card");
    Place(card, {0.5f, 0.24f}, {1020.0f, 860.0f});
    Face(card, "rounded", kAccent);
    Label(card, "Title", "Pick one", 80.0f, kWhite, {0.5f, 0.935f}, {900.0f, 100.0f});
    menu._caption = &Label(card, "Caption", "", 44.0f, kWhite, {0.5f, 0.86f}, {960.0f, 60.0f});
    constexpr int kPerRow = 3;
    constexpr int kRewardedOption = 3;
    constexpr glm::vec2 kOptionSize{280.0f, 320.0f};
    constexpr glm::vec2 kOptionStep{310.0f, 345.0f};
    for (int i = 0; i < kSelectMenuOptionCount; ++i) {
        const float column = static_cast<float>(i % kPerRow) - 0.5f * (kPerRow - 1);
        const float row = static_cast<float>(i / kPerRow);
        ButtonSelect& option =
            OptionButton(card, SelectMenuOptionButton(i), {0.5f, 0.63f}, kOptionSize,
                         {column * kOptionStep.x, -row * kOptionStep.y}, "Pick");
        if (rewardedChoices && i == kRewardedOption) BehindRewardedAd(option);
    }
}

// One big offer in a card, and a round close button that takes the other option.
void AddPopupPanel(engine::GameObject& canvas, bool rewardedChoices) {
    auto& popup = Overlay<PopupPanel>(canvas, "PopupPanel", "PopupContainer");
    engine::GameObject& card = Child(*popup._container, "Card");
    Place(card, {0.5f, 0.5f}, {880.0f, 1000.0f});
    Face(card, "rounded", kPanel);
    Label(card, "Title", "Try this one?", 84.0f, kInk, {0.5f, 0.88f}, {760.0f, 120.0f});
    popup._caption = &Label(card, "Caption", "", 48.0f, kInk, {0.5f, 0.79f}, {820.0f, 70.0f});
    popup._buttonSelect = &OptionButton(card, std::string(kPopupOfferButton), {0.5f, 0.44f},
                                        {520.0f, 600.0f}, {0.0f, 0.0f}, "Take it");
    if (rewardedChoices) BehindRewardedAd(*popup._buttonSelect);

    engine::GameObject& close = Child(card, std::string(kPopupCloseButton));
    Place(close, {0.93f, 0.95f}, {160.0f, 160.0f});
    Face(close, "circle", kAccent);
    engine::GameObject& cross = Child(close, "Cross");
    Stretch(cross, 40.0f);
    Picture(cross, "cross", kWhite);
    close.AddComponent<engine::Button>().OnClick().AddListener([&popup] { popup.ClosePanel(); },
                                                               popup.Watch());
}

// A smile reaction: a big face that pops in and drifts up.
engine::Prefab SmileReaction(std::string name, std::string sprite) {
    return {std::move(name), [sprite = std::move(sprite)](engine::GameObject& root) {
                auto& rect = Stretch(root);
                Picture(root, sprite, kWhite);
                engine::Transform& transform = root.GetTransform();
                transform.SetLocalScale(glm::vec3(0.0f));
                engine::TweenLocalScale(transform, glm::vec3(1.0f), kSmileScaleInSeconds)
                    .SetEase(engine::Ease::OutBack);
                root.GetEngine()
                    .Tweens()
                    .To(
                        root.GetHandle(), [&rect] { return rect.AnchoredPosition(); },
                        [&rect](glm::vec2 at) { rect.SetAnchoredPosition(at); },
                        glm::vec2(0.0f, kSmileRise), SmilePopup::kLifeSeconds)
                    .SetEase(engine::Ease::OutSine);
            }};
}

void AddSmilePopup(engine::GameObject& canvas) {
    engine::GameObject& object = Child(canvas, "SmilePopup");
    auto& smile = object.AddComponent<SmilePopup>();
    engine::GameObject& root = Child(object, "SmileRoot");
    smile._rootAnimation = &Place(root, {0.5f, 0.75f}, {380.0f, 380.0f});
    const engine::Prefab cool = SmileReaction("SmileCool", "smile_cool");
    const engine::Prefab thumbsUp = SmileReaction("SmileThumbsUp", "smile_thumbsup");
    const engine::Prefab happy = SmileReaction("SmileHappy", "smile_happy");
    smile._smiles = {
        DataSprites{{cool}},                   // COOL
        DataSprites{{thumbsUp, happy}},        // THUMBSUP
        DataSprites{{cool, thumbsUp, happy}},  // RANDOM
    };
}

// The pouring bar: a dark pill track, the gradient fill over it and a mask of the track's
// colour over the part still to fill, placed over whatever is being poured. The mask is a
// plain rectangle: scaled down, a rounded one would squeeze its round end and leave a
// crescent of fill showing near empty. Inset this far, its corners stay inside the track's
// round ends (the track is 80 high: a corner more than 40 - 40 / sqrt 2 in from the ends
// is inside them).
constexpr float kBarInset = 14.0f;

void AddProgressBar(engine::GameObject& canvas) {
    engine::GameObject& object = Child(canvas, "ProgressBar");
    Place(object, {0.5f, 0.7f}, {600.0f, 80.0f});
    auto& bar = object.AddComponent<ProgressBar>();
    Picture(object, "pill", kTrack);

    engine::GameObject& fill = Child(object, "Fill");
    Stretch(fill, kBarInset);
    bar._fill = &Picture(fill, "pill", kWhite);

    engine::GameObject& mask = Child(object, "Mask");
    // Pivoted at its right end, the stretch's inset all falls on the left: move it back.
    engine::RectTransform& maskRect = Stretch(mask, kBarInset);
    maskRect.SetPivot({1.0f, 0.5f});
    maskRect.SetAnchoredPosition({-kBarInset, 0.0f});
    Picture(mask, "", kTrack);
    bar._maskFill = &mask.GetTransform();
    // Screen pixels kept clear around the bar, however near an edge its prop goes.
    bar._screenMargin = 24.0f;

    bar._gradient = Gradient({{0.0f, {1.0f, 0.45f, 0.25f, 1.0f}},
                              {0.5f, {1.0f, 0.8f, 0.2f, 1.0f}},
                              {1.0f, {0.4f, 0.82f, 0.36f, 1.0f}}});
    bar._simpleValue = false;
    bar._placeOnObject = true;
}

}  // namespace

void BuildInterface(engine::Engine& engine, InterfaceOptions options) {
    sprites::AddInterfacePictures(engine.Interface().Pictures());
    sprites::AddSettingsIcons(engine.Interface().Pictures());
    engine::GameObject& canvas = engine.CreateObject("Interface");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1080.0f, 2340.0f});
    // H hides the whole interface, for a clean look at the world.
    canvas.AddComponent<UIAlfaToggle>()._canvasGroup = {
        &canvas.AddComponent<engine::CanvasGroup>()};
    AddSettings(Fill(canvas, canvas.AddComponent<Modules::UI::UI>()));
    // Over the panels, in this order: the pouring bar, reactions, then the overlays.
    AddProgressBar(canvas);
    AddSmilePopup(canvas);
    AddSelectMenu(canvas, options.rewardedChoices);
    AddPopupPanel(canvas, options.rewardedChoices);
    if (options.debugTools) AddDebugTools(canvas);
}

}  // namespace content
