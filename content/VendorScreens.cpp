/*
 * Builds the screens that vendors show over the game as prefabs, each a root name and a function
 * that fills the root object it is given. The two full-screen ads share one builder, while the
 * banner and the consent prompt have their own. Each builder puts a view component on the root and
 * stores in it pointers to the labels, buttons or background that change or get pressed; the rest
 * is fixed decoration. No press handlers or texts from the network are set here, so whoever shows
 * a screen works through its view.
 */
#include "content/VendorScreens.h"

#include <string>

#include "content/InterfaceKit.h"
#include "content/InterfaceNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/vendors/AdMediationSdk.h"
#include "platform/vendors/TrackingConsentPrompt.h"

namespace content::vendor_screens {
namespace {

using namespace ui;

// An ad network's screen is its own, not the game's: a dark frame with the network's blue.
constexpr engine::Color kAdBackdrop{0.06f, 0.07f, 0.11f, 0.97f};
constexpr engine::Color kAdBlue{0.2f, 0.55f, 0.95f, 1.0f};
constexpr engine::Color kAdCard{0.13f, 0.15f, 0.22f, 1.0f};
// Serves both as the fill of the "Ad" mark and as text on the dark backdrop, so the mark's own
// text takes the backdrop colour to stay readable.
constexpr engine::Color kAdGrey{0.72f, 0.75f, 0.82f, 1.0f};
// The platform's prompt: a light system sheet.
constexpr engine::Color kSystemDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kSystemSheet{0.96f, 0.96f, 0.97f, 1.0f};
constexpr engine::Color kSystemBlue{0.0f, 0.48f, 1.0f, 1.0f};
constexpr engine::Color kSystemInk{0.1f, 0.1f, 0.12f, 1.0f};

// A full-screen ad: the "Ad" mark, the countdown (then the close button) in the corner, and
// the advertised game in a card.
void FullScreenAd(engine::GameObject& root, const std::string& headline,
                  const std::string& footnote) {
    Stretch(root);
    // Face is used for surfaces that cover the game or take presses, Picture for plain decoration.
    Face(root, "", kAdBackdrop);
    auto& view = root.AddComponent<platform::vendors::AdScreenView>();

    engine::GameObject& mark = Child(root, "AdMark");
    Place(mark, {0.1f, 0.95f}, {120.0f, 70.0f});
    Picture(mark, "pill", kAdGrey);
    Label(mark, "Text", "Ad", 44.0f, kAdBackdrop, {0.5f, 0.5f}, {120.0f, 70.0f});

    // Starts empty and has the same place and size as the close button below, so one can give way
    // to the other without anything moving.
    view._countdown =
        &Label(root, "AdCountdown", "", 64.0f, kAdGrey, {0.9f, 0.95f}, {140.0f, 140.0f});
    engine::GameObject& close = Child(root, std::string(kAdCloseButton));
    Place(close, {0.9f, 0.95f}, {140.0f, 140.0f});
    Face(close, "circle", kAdGrey);
    engine::GameObject& cross = Child(close, "Cross");
    Stretch(cross, 36.0f);
    Picture(cross, "cross", kAdBackdrop);
    view._close = &close.AddComponent<engine::Button>();

    // Its children are placed as fractions of the card, not of the screen. Of the 1200 height, the
    // art is centred at 744, the headline at 288 and the install pill at 120, which leaves them
    // clear of each other.
    engine::GameObject& card = Child(root, "Card");
    Place(card, {0.5f, 0.52f}, {900.0f, 1200.0f});
    Picture(card, "rounded", kAdCard);
    engine::GameObject& art = Child(card, "Art");
    Place(art, {0.5f, 0.62f}, {560.0f, 560.0f});
    Picture(art, "circle", kAdBlue);
    Label(art, "Name", "Harbor Tycoon", 84.0f, kWhite, {0.5f, 0.5f}, {540.0f, 120.0f});
    view._title =
        &Label(card, "Headline", headline, 64.0f, kWhite, {0.5f, 0.24f}, {860.0f, 100.0f});
    // Only a picture with a caption: it gets no Button, so the close button is the one control on
    // this screen.
    engine::GameObject& install = Child(card, "Install");
    Place(install, {0.5f, 0.1f}, {560.0f, 130.0f});
    Picture(install, "pill", kAdBlue);
    Label(install, "Caption", "Install", 64.0f, kWhite, {0.5f, 0.5f}, {500.0f, 100.0f});
    Label(root, "Footnote", footnote, 48.0f, kAdGrey, {0.5f, 0.14f}, {1000.0f, 80.0f});
}

}  // namespace

// The builder captures nothing, so the prefab can outlive this call and be built from repeatedly.
engine::Prefab InterstitialScreen() {
    return {"InterstitialAd", [](engine::GameObject& root) {
                FullScreenAd(root, "Build your own port!", "Advertisement");
            }};
}

// Differs from the interstitial only in root name and footnote, so a layout change in FullScreenAd
// reaches both.
engine::Prefab RewardedScreen() {
    return {"RewardedAd", [](engine::GameObject& root) {
                FullScreenAd(root, "Build your own port!", "Watch to the end to unlock your pick");
            }};
}

engine::Prefab BannerStrip() {
    return {"BannerAd", [](engine::GameObject& root) {
                // The pivot at the bottom edge makes the strip rise 150 units from the screen's
                // bottom; with a centred pivot half of it would hang below.
                Place(root, {0.5f, 0.0f}, {1080.0f, 150.0f}).SetPivot({0.5f, 0.0f});
                auto& view = root.AddComponent<platform::vendors::AdBannerView>();
                // A banner lets taps through to nothing: it sits below the game's buttons.
                view._background = &Picture(root, "", kAdBackdrop);
                engine::GameObject& mark = Child(root, "AdMark");
                Place(mark, {0.08f, 0.5f}, {100.0f, 60.0f});
                Picture(mark, "pill", kAdGrey);
                Label(mark, "Text", "Ad", 40.0f, kAdBackdrop, {0.5f, 0.5f}, {100.0f, 60.0f});
                // The text is centred right of the middle to clear the mark: on a 1080 strip it
                // spans about 195 to 1015, and the mark ends near 136.
                Label(root, "Headline", "Harbor Tycoon: build your own port!", 42.0f, kWhite,
                      {0.56f, 0.62f}, {820.0f, 70.0f});
                view._label =
                    &Label(root, "Network", "", 34.0f, kAdGrey, {0.56f, 0.26f}, {820.0f, 50.0f});
            }};
}

engine::Prefab ConsentPrompt() {
    return {"TrackingConsentPrompt", [](engine::GameObject& root) {
                Stretch(root);
                Face(root, "", kSystemDim);
                auto& view = root.AddComponent<platform::vendors::ConsentPromptView>();
                engine::GameObject& sheet = Child(root, "Sheet");
                Place(sheet, {0.5f, 0.5f}, {860.0f, 820.0f});
                Picture(sheet, "rounded", kSystemSheet);
                // The platform's wording, a line at a time: labels do not wrap.
                const char* const lines[] = {"Allow \"Domvale\" to track your",
                                             "activity across other companies'",
                                             "apps and websites?"};
                // The count must match the array above. Lines are 0.07 of the sheet's 820 apart,
                // about 57 units, giving heights 0.88, 0.81 and 0.74, above the reason at 0.6.
                for (int i = 0; i < 3; ++i) {
                    Label(sheet, "Title" + std::to_string(i), lines[i], 46.0f, kSystemInk,
                          {0.5f, 0.88f - 0.07f * static_cast<float>(i)}, {800.0f, 64.0f});
                }
                Label(sheet, "Reason", "Your data is used to show you ads you may like.", 34.0f,
                      kSystemInk, {0.5f, 0.6f}, {800.0f, 56.0f});
                // The return type is spelled out because a deduced one would be a copy of the
                // button, and the view needs the address of the component itself.
                const auto answer = [&sheet](std::string_view name, const std::string& caption,
                                             float y) -> engine::Button& {
                    engine::GameObject& button = Child(sheet, std::string(name));
                    Place(button, {0.5f, y}, {780.0f, 130.0f});
                    Face(button, "pill", kWhite);
                    Label(button, "Caption", caption, 52.0f, kSystemBlue, {0.5f, 0.5f},
                          {740.0f, 100.0f});
                    return button.AddComponent<engine::Button>();
                };
                // The centres are 0.2 of 820 apart, 164 units, so the 130-unit buttons keep a gap
                // of 34.
                view._deny = &answer(kConsentDenyButton, "Ask App Not to Track", 0.34f);
                view._allow = &answer(kConsentAllowButton, "Allow", 0.14f);
            }};
}

}  // namespace content::vendor_screens
