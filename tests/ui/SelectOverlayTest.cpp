#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/saves/Saves.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/popups/DataSelect.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectInt.h"
#include "ui/popups/NextPalitraButton.h"
#include "ui/popups/PopupPanel.h"
#include "ui/popups/SelectMenu.h"

namespace ui_test {
namespace {

using MyUtilites::EventManager;
using MyUtilites::Payload;
using State = TypeStateButtonADS;

// The number of menu buttons, not of options: requests here carry fewer, as many or more.
constexpr int kOptions = 4;
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// One option button as content builds it: a face, an icon, a tick and an ad badge.
struct OptionRig {
    // These pointers are borrowed from engine objects, so a rig is usable only while the interface
    // it was built in exists.
    ButtonSelect* select = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* tick = nullptr;
    engine::GameObject* badge = nullptr;
};

// Builds one button under the parent and wires its parts into the ButtonSelect. Tick and badge
// start inactive, so a test that finds one active knows that a state change turned it on.
OptionRig AddOption(engine::GameObject& parent, const std::string& name, glm::vec2 offset) {
    engine::Engine& engine = parent.GetEngine();
    engine::GameObject& object = engine.CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({180.0f, 180.0f});
    rect.SetAnchoredPosition(offset);
    // The face starts neither white nor grey, so a state that failed to tint it would show in the
    // colour checks.
    object.AddComponent<engine::Image>().SetColor({1.0f, 0.6f, 0.2f, 1.0f});
    OptionRig rig;
    rig.select = &object.AddComponent<ButtonSelect>();
    rig.select->_button = &object.AddComponent<engine::Button>();
    rig.icon = &engine.CreateObject("Icon", &object.GetTransform()).AddComponent<engine::Image>();
    rig.select->_iconPreview = rig.icon;
    rig.tick = &engine.CreateObject("Tick", &object.GetTransform());
    rig.tick->AddComponent<engine::Image>();
    rig.tick->SetActive(false);
    rig.select->_checkerContainer = rig.tick;
    rig.badge = &engine.CreateObject("Badge", &object.GetTransform());
    rig.badge->AddComponent<engine::Image>();
    rig.badge->SetActive(false);
    rig.select->_adsContainer = rig.badge;
    return rig;
}

// A menu of four options in a row and a popup with its offer and close button, on one
// canvas, with the options of the requests.
class SelectOverlayTest : public PanelFixture {
protected:
    SelectOverlayTest() {
        // Everything is wired within the prefab, so the overlays find their containers and buttons
        // in place when they wake.
        const engine::Prefab interface {
            "Interface", [this](engine::GameObject& canvas) {
                canvas.AddComponent<engine::Canvas>();
                BuildMenu(canvas);
                BuildPopup(canvas);
            }
        };
        engine->Instantiate(interface);
        Frames(1);
    }

    void BuildMenu(engine::GameObject& canvas) {
        engine::GameObject& object = engine->CreateObject("Menu", &canvas.GetTransform());
        menu = &object.AddComponent<SelectMenu>();
        // The container is a child of the menu's object, so hiding it leaves the menu itself
        // active and able to hear the next request.
        menuContainer = &engine->CreateObject("MenuContainer", &object.GetTransform());
        menuContainer->SetActive(false);
        menu->_container = menuContainer;
        // The buttons' centres are at x = -300, -100, 100 and 300. At 180 wide they leave gaps of
        // 20, so a tap at the centre of one cannot touch its neighbour.
        for (int i = 0; i < kOptions; ++i) {
            options[static_cast<size_t>(i)] =
                AddOption(*menuContainer, "Option" + std::to_string(i),
                          {-300.0f + 200.0f * static_cast<float>(i), 0.0f});
        }
    }

    void BuildPopup(engine::GameObject& canvas) {
        engine::GameObject& object = engine->CreateObject("Popup", &canvas.GetTransform());
        popup = &object.AddComponent<PopupPanel>();
        popupContainer = &engine->CreateObject("PopupContainer", &object.GetTransform());
        popupContainer->SetActive(false);
        popup->_container = popupContainer;
        // The offer sits 400 below the middle and the close button 400 above it, clear of each
        // other and of the menu's row on the same canvas.
        offer = AddOption(*popupContainer, "Offer", {0.0f, -400.0f});
        popup->_buttonSelect = offer.select;
        engine::GameObject& close = engine->CreateObject("Close", &popupContainer->GetTransform());
        close.AddComponent<engine::RectTransform>().SetAnchoredPosition({0.0f, 400.0f});
        close.AddComponent<engine::Image>();
        close.AddComponent<engine::Button>().OnClick().AddListener([this] { popup->ClosePanel(); },
                                                                   popup->Watch());
    }

    void Request(const char* eventName, std::vector<ItemSelect*> items, std::string rewardKey = "",
                 std::string caption = "") {
        request._items = std::move(items);
        request._reward_key_event = std::move(rewardKey);
        request._caption = std::move(caption);
        EventManager::EmitEvent(eventName, Payload::Record(request));
    }
    // The options a request offers: the tool skins.
    std::vector<ItemSelect*> Skins(int count) {
        std::vector<ItemSelect*> items;
        for (int i = 0; i < count; ++i)
            items.push_back(&skins[static_cast<size_t>(i)]);
        return items;
    }

    // Only what the overlays emit, not the requests the test made.
    std::vector<Emission> Answers() const {
        std::vector<Emission> answers;
        for (const Emission& e : emitted) {
            if (e.name != "SHOW_SELECT_MENU" && e.name != "SHOW_SELECT_POPUP") answers.push_back(e);
        }
        return answers;
    }

    SelectMenu* menu = nullptr;
    engine::GameObject* menuContainer = nullptr;
    std::array<OptionRig, kOptions> options;
    PopupPanel* popup = nullptr;
    engine::GameObject* popupContainer = nullptr;
    OptionRig offer;
    DataSelect request;
    // Each neighbouring pair shares an event name, so a test tells the two apart by the payload's
    // address and not by the name alone.
    std::array<ItemSelectInt, 6> skins{
        ItemSelectInt{"SELECTED_SCREWDRIVER", "icon_screwdriver", 0},
        ItemSelectInt{"SELECTED_SCREWDRIVER", "icon_screwdriver_gold", 1},
        ItemSelectInt{"SELECTED_PUTTY_KNIFE", "icon_trowel", 0},
        ItemSelectInt{"SELECTED_PUTTY_KNIFE", "icon_trowel_gold", 1},
        ItemSelectInt{"SELECTED_TREE", "swatch", 2},
        ItemSelectInt{"SELECTED_TREE", "swatch", 3},
    };
};

TEST_F(SelectOverlayTest, AMenuRequestShowsItsOptionsAndTakesTheFocus) {
    Request("SHOW_SELECT_MENU", Skins(3));
    EXPECT_EQ(EmittedNames(),
              (std::vector<std::string>{"SHOW_SELECT_MENU", "SHOW_PANEL_UI_FOCUS"}));
    EXPECT_TRUE(menuContainer->ActiveSelf());
    // Options go to the buttons in order, so option i lands on button i and the fourth button gets
    // none.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(options[i].icon->Sprite(), skins[i].IconPreview()) << i;
        EXPECT_EQ(options[i].select->DataItem(), &skins[i]) << i;
    }
}

// The line saying what taking an option does comes with each request: shown while it has
// one, hidden for one without, on the menu and on the popup alike.
TEST_F(SelectOverlayTest, EachRequestShowsItsOwnCaptionOrNone) {
    struct Overlay {
        SelectOverlay* overlay;
        const char* request;
        int options;
    };
    for (const Overlay& c :
         {Overlay{menu, "SHOW_SELECT_MENU", 3}, Overlay{popup, "SHOW_SELECT_POPUP", 2}}) {
        engine::GameObject& line =
            engine->CreateObject("Caption", &c.overlay->_container->GetTransform());
        c.overlay->_caption = &line.AddComponent<engine::Text>();
        Request(c.request, Skins(c.options), "", "The trowel you lay the bricks with");
        EXPECT_EQ(c.overlay->_caption->GetText(), "The trowel you lay the bricks with")
            << c.request;
        EXPECT_TRUE(line.ActiveSelf()) << c.request;
        Request(c.request, Skins(c.options));
        EXPECT_FALSE(line.ActiveSelf()) << c.request << ": a request without one shows none";
    }
}

TEST_F(SelectOverlayTest, ATappedOptionIsReportedOnceAfterTheDelayAndTheMenuHides) {
    Request("SHOW_SELECT_MENU", Skins(3), "unlock_gold");
    emitted.clear();
    Tap("Option1");
    EXPECT_EQ(options[1].select->CurrentState(), State::CHECKER);
    EXPECT_TRUE(options[1].tick->ActiveSelf());
    // One tap locks the whole row, including the button that this request did not use.
    for (const OptionRig& option : options)
        EXPECT_FALSE(option.select->_button->Interactable());

    Frames(46);  // 0.77 s since the tap
    EXPECT_TRUE(Answers().empty());
    EXPECT_TRUE(menuContainer->ActiveSelf());

    // Together with the 46 frames above this makes 50, so the report has to fall between the two
    // checks. The option is reported first and the focus released after it.
    Frames(4);
    EXPECT_EQ(Answers(), (std::vector<Emission>{{"SELECTED_SCREWDRIVER", &skins[1]},
                                                {"HIDE_PANEL_UI_FOCUS", nullptr}}));
    EXPECT_FALSE(menuContainer->ActiveSelf());
    // A long further wait shows that the report is not repeated.
    Frames(120);
    EXPECT_EQ(Answers().size(), 2u);
}

TEST_F(SelectOverlayTest, ASecondTapWithinTheDelayIsNotReported) {
    struct Case {
        const char* how;
        bool boundElsewhere;  // the second option's click comes from another element
    };
    // Both cases use the same menu, so the second also shows that a new request unlocks the
    // buttons locked by the first.
    for (const Case& c : {Case{"tapped", false}, Case{"bound click", true}}) {
        Request("SHOW_SELECT_MENU", Skins(4));
        emitted.clear();
        Tap("Option0");
        if (c.boundElsewhere) {
            // This call does not go through the pointer or the locked button, so the overlay
            // itself has to ignore the second choice.
            options[2].select->OnCustomClick();
        } else {
            Tap("Option2");
        }
        Frames(90);
        EXPECT_EQ(Answers(), (std::vector<Emission>{{"SELECTED_SCREWDRIVER", &skins[0]},
                                                    {"HIDE_PANEL_UI_FOCUS", nullptr}}))
            << c.how;
    }
}

TEST_F(SelectOverlayTest, ANewRequestRefreshesTheButtonsItUsesAndLeavesTheOthers) {
    Request("SHOW_SELECT_MENU", Skins(4));
    // Leaves button 3 with its tick, a state that the smaller request below must not touch.
    Tap("Option3");
    Frames(60);

    Request("SHOW_SELECT_MENU", {&skins[4], &skins[5]});
    EXPECT_TRUE(menuContainer->ActiveSelf());
    EXPECT_EQ(options[0].icon->Sprite(), "swatch");
    EXPECT_EQ(options[1].select->DataItem(), &skins[5]);
    EXPECT_EQ(options[2].select->DataItem(), &skins[2]);  // beyond the request: as before
    EXPECT_EQ(options[3].select->CurrentState(), State::CHECKER);
    // Buttons 2 and 3 are switched off as a whole but keep their old item and state.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(options[i].select->GetGameObject().ActiveSelf(), i < 2) << "shown " << i;
    // The buttons in use are reset: the lock from the earlier tap is gone and no tick shows.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(options[i].select->_button->Interactable()) << i;
        EXPECT_FALSE(options[i].tick->ActiveSelf()) << i;
    }

    emitted.clear();
    Tap("Option1");
    Frames(60);
    // Button 1 now stands for the new item, not for the skin it showed in the first request.
    EXPECT_EQ(Answers(), (std::vector<Emission>{{"SELECTED_TREE", &skins[5]},
                                                {"HIDE_PANEL_UI_FOCUS", nullptr}}));

    // A full request has to switch the two unused buttons back on.
    Request("SHOW_SELECT_MENU", Skins(4));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(options[i].select->GetGameObject().ActiveSelf()) << "shown again " << i;
}

TEST_F(SelectOverlayTest, OptionsBeyondTheButtonsAreLeftOutWithAWarning) {
    Request("SHOW_SELECT_MENU", Skins(6));
    EXPECT_TRUE(menuContainer->ActiveSelf());
    // The first four options fill the buttons in order; the last two are dropped and the menu
    // opens all the same.
    EXPECT_EQ(options[3].select->DataItem(), &skins[3]);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "6 options for 4 buttons"));
}

// Both ad states show the badge, but only ADS_DISABLE turns the button grey. It shares its lack of
// a click with CHECKER, which stays white and shows the tick instead.
TEST_F(SelectOverlayTest, AButtonsStateDecidesItsClickTintTickAndBadge) {
    struct Case {
        State state;
        bool clickable;
        engine::Color tint;
        bool tick;
        bool badge;
    };
    Request("SHOW_SELECT_MENU", Skins(1));
    OptionRig& option = options[0];
    // The true argument includes inactive objects. Without it the hidden tick and badge would be
    // missed, and the count of four (face, icon, tick, badge) would not be reached.
    const auto images = option.select->GetGameObject().GetComponentsInChildren<engine::Image>(true);
    ASSERT_EQ(images.size(), 4u);
    for (const Case& c : {Case{State::CHECKER, false, kWhite, true, false},
                          Case{State::ADS_ENABLE, true, kWhite, false, true},
                          Case{State::ADS_DISABLE, false, kGrey, false, true},
                          Case{State::DEFAULT, true, kWhite, false, false}}) {
        option.select->SetState(c.state);
        const int at = static_cast<int>(c.state);
        EXPECT_EQ(option.select->CurrentState(), c.state) << at;
        EXPECT_EQ(option.select->_button->Interactable(), c.clickable) << at;
        for (const engine::Image* image : images)
            EXPECT_EQ(image->GetColor(), c.tint) << at;
        EXPECT_EQ(option.tick->ActiveSelf(), c.tick) << at;
        EXPECT_EQ(option.badge->ActiveSelf(), c.badge) << at;
    }
}

TEST_F(SelectOverlayTest, AnOptionBehindAnAdWithoutAReadyAdIsGreyAndCannotBeTapped) {
    struct Case {
        State start;
        State shown;
    };
    const std::array<Case, kOptions> cases{
        Case{State::DEFAULT, State::DEFAULT}, Case{State::CHECKER, State::ADS_DISABLE},
        Case{State::ADS_ENABLE, State::ADS_DISABLE}, Case{State::ADS_DISABLE, State::ADS_DISABLE}};
    // The start states are set before the request, since that is when the buttons take them up.
    for (size_t i = 0; i < kOptions; ++i)
        options[i].select->_startState = cases[i].start;
    Request("SHOW_SELECT_MENU", Skins(4));
    for (size_t i = 0; i < kOptions; ++i) {
        // With no ad ready, each start state other than DEFAULT ends as ADS_DISABLE, even CHECKER
        // and ADS_ENABLE.
        EXPECT_EQ(options[i].select->CurrentState(), cases[i].shown) << i;
        EXPECT_EQ(options[i].icon->GetColor(), i == 0 ? kWhite : kGrey) << i;
    }

    emitted.clear();
    for (const char* locked : {"Option1", "Option2", "Option3"})
        Tap(locked);
    Frames(60);
    // A tap on a grey button neither reports an option nor starts the delay, so the menu is still
    // open after 60 frames.
    EXPECT_TRUE(Answers().empty());
    EXPECT_TRUE(menuContainer->ActiveSelf());
}

TEST_F(SelectOverlayTest, ThePopupOffersTheSecondOptionAndReportsItWhenTapped) {
    Request("SHOW_SELECT_POPUP", Skins(2), "unlock_gold");
    EXPECT_EQ(EmittedNames(),
              (std::vector<std::string>{"SHOW_SELECT_POPUP", "SHOW_PANEL_UI_FOCUS"}));
    // The offer is the second item of the request, at index 1; the first is what a close falls
    // back on.
    EXPECT_EQ(offer.icon->Sprite(), "icon_screwdriver_gold");

    emitted.clear();
    Tap("Offer");
    // The popup waits before it reports as well: nothing has come after 40 frames, and the answer
    // is there by 60.
    Frames(40);
    EXPECT_TRUE(Answers().empty());
    Frames(20);
    EXPECT_EQ(Answers(), (std::vector<Emission>{{"SELECTED_SCREWDRIVER", &skins[1]},
                                                {"HIDE_PANEL_UI_FOCUS", nullptr}}));
    EXPECT_FALSE(popupContainer->ActiveSelf());
}

TEST_F(SelectOverlayTest, ClosingThePopupTakesTheFirstOptionAndReleasesTheFocusTwice) {
    Request("SHOW_SELECT_POPUP", Skins(2));
    emitted.clear();
    Tap("Close");
    EXPECT_TRUE(Answers().empty());  // the close answers in the next frame
    // A close does not wait out the delay of a tapped offer; a single frame is enough.
    Frames(1);
    EXPECT_EQ(Answers(), (std::vector<Emission>{{"SELECTED_SCREWDRIVER", &skins[0]},
                                                {"HIDE_PANEL_UI_FOCUS", nullptr},
                                                {"HIDE_PANEL_UI_FOCUS", nullptr}}));
    EXPECT_FALSE(popupContainer->ActiveSelf());

    // The popup is already hidden, so closing it again adds nothing and the count stays at the
    // three answers above.
    popup->ClosePanel();
    Frames(60);
    EXPECT_EQ(Answers().size(), 3u);
}

// The close lands within the offer's delay. The tapped option wins, the first option is not sent,
// and the focus is released once, not twice as with a plain close.
TEST_F(SelectOverlayTest, AClosePendingBehindATappedOfferDoesNotReplaceIt) {
    Request("SHOW_SELECT_POPUP", Skins(2));
    emitted.clear();
    Tap("Offer");
    Tap("Close");
    Frames(60);
    EXPECT_EQ(Answers(), (std::vector<Emission>{{"SELECTED_SCREWDRIVER", &skins[1]},
                                                {"HIDE_PANEL_UI_FOCUS", nullptr}}));
}

TEST_F(SelectOverlayTest, APopupRequestWithFewerThanTwoOptionsIsNotShown) {
    Request("SHOW_SELECT_POPUP", Skins(1));
    // The request is the sole emission: a popup that does not open must not take the focus either.
    EXPECT_EQ(EmittedNames(), (std::vector<std::string>{"SHOW_SELECT_POPUP"}));
    EXPECT_FALSE(popupContainer->ActiveSelf());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "needs two options"));
}

TEST_F(SelectOverlayTest, ADisabledOverlayDoesNotAnswerRequests) {
    // Switches off the menu's own object, not its container, so the component that hears requests
    // is inactive too.
    menu->GetGameObject().SetActive(false);
    Request("SHOW_SELECT_MENU", Skins(2));
    EXPECT_EQ(EmittedNames(), (std::vector<std::string>{"SHOW_SELECT_MENU"}));
    menu->GetGameObject().SetActive(true);
    Request("SHOW_SELECT_MENU", Skins(2));
    EXPECT_TRUE(menuContainer->ActiveSelf());
}

// The items belong to a component on the owner object and go with it. If they vanish before the
// tap, nothing is emitted; if they vanish while the report waits, the report is dropped but the
// focus is still released, or it would stay taken.
TEST_F(SelectOverlayTest, OptionsGoneWithTheirOwnerAreNeverSent) {
    struct Case {
        const char* when;
        bool beforeTap;
        std::vector<std::string> answers;
    };
    for (const Case& c : {Case{"before the tap", true, {}},
                          Case{"while the report waits", false, {"HIDE_PANEL_UI_FOCUS"}}}) {
        engine::GameObject& owner = engine->CreateObject("Options");
        auto& assets = owner.AddComponent<ItemSelectAssets>();
        // These references are good only until the owner is destroyed, so they are not used after
        // that point.
        ItemSelect& first = assets.Add<ItemSelectInt>("SELECTED_TREE", "swatch", 0);
        ItemSelect& second = assets.Add<ItemSelectInt>("SELECTED_TREE", "swatch", 1);
        Request("SHOW_SELECT_MENU", {&first, &second});
        // With the request's own events cleared, the full list of names below holds just what
        // followed.
        emitted.clear();
        if (c.beforeTap) {
            engine->Destroy(owner);
            Tap("Option0");
        } else {
            Tap("Option0");
            engine->Destroy(owner);
        }
        Frames(60);
        EXPECT_EQ(EmittedNames(), c.answers) << c.when;
        // The button gives null for an item that no longer exists, in place of a dangling pointer.
        EXPECT_EQ(options[0].select->DataItem(), nullptr) << c.when;
    }
}

// Uses the plain panel fixture, as neither overlay is needed here.
class NextPalitraButtonTest : public PanelFixture {};

TEST_F(NextPalitraButtonTest, EachTapStepsTheStoredRoofPalette) {
    const engine::Prefab interface {
        "Interface", [](engine::GameObject& canvas) {
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& object =
                canvas.GetEngine().CreateObject("NextPalitra", &canvas.GetTransform());
            object.AddComponent<engine::Image>();
            // The right side of an assignment is evaluated first, so the Button is added before
            // the NextPalitraButton that refers to it.
            object.AddComponent<NextPalitraButton>()._button =
                &object.AddComponent<engine::Button>();
        }
    };
    engine->Instantiate(interface);
    Frames(1);
    auto& palette = MyUtilites::Saves::Saves::SelectPalitraTexture();
    // The palette is a saved value, so the test measures the change from what it finds instead of
    // expecting a fixed number.
    const int before = palette.Value();
    Tap("NextPalitra");
    Tap("NextPalitra");
    EXPECT_EQ(palette.Value(), before + 2);
}

}  // namespace
}  // namespace ui_test
