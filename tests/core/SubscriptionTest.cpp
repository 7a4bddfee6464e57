#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/Subscription.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;
using MyUtilites::EventName;
using MyUtilites::NoPayload;
using MyUtilites::On;
using MyUtilites::OrNothing;
using MyUtilites::Payload;

struct Note {
    std::string text;
};

constexpr EventName<NoPayload> kBare{"SUB_BARE"};
constexpr EventName<float> kNumber{"SUB_NUMBER"};
constexpr EventName<std::string> kText{"SUB_TEXT"};
constexpr EventName<Note> kNote{"SUB_NOTE"};
constexpr EventName<OrNothing<engine::Component>> kMaybe{"SUB_MAYBE"};
constexpr EventName<Payload> kAny{"SUB_ANY"};

std::vector<std::string> heard;

// Answers every kind of event while enabled, and writes down what reached it.
class Hearer : public engine::Component {
public:
    void OnEnable() override { subscriptions.Enable(); }
    void OnDisable() override { subscriptions.Disable(); }

    void OnBare() { heard.push_back("bare"); }
    void OnNumber(float number) { heard.push_back("number " + std::to_string(number)); }
    void OnText(const std::string& text) { heard.push_back("text " + text); }
    void OnNote(Note& note) { heard.push_back("note " + note.text); }
    void OnMaybe(engine::Component* sender) {
        heard.push_back(sender != nullptr ? "maybe " + sender->GetGameObject().Name()
                                          : "maybe nothing");
    }
    void OnAny(const Payload& payload) { heard.push_back(payload.IsNone() ? "any none" : "any"); }

    MyUtilites::Subscriptions<6> subscriptions{
        On<&Hearer::OnBare>(this, kBare),   On<&Hearer::OnNumber>(this, kNumber),
        On<&Hearer::OnText>(this, kText),   On<&Hearer::OnNote>(this, kNote),
        On<&Hearer::OnMaybe>(this, kMaybe), On<&Hearer::OnAny>(this, kAny),
    };
};

// Destroys another hearer when it hears the bare event, before that one's turn.
class Destroyer : public engine::Component {
public:
    void OnEnable() override { subscription.Enable(); }
    void OnDisable() override { subscription.Disable(); }
    void OnBare() {
        heard.push_back("destroyer");
        GetEngine().DestroyImmediate(victim->GetGameObject());
    }
    Hearer* victim = nullptr;
    MyUtilites::Subscription subscription = On<&Destroyer::OnBare>(this, kBare);
};

// Answers an event whose name it is given after it is made, as a scene names it.
class NamedHearer : public engine::Component {
public:
    void OnEnable() override { subscription.Enable(); }
    void OnDisable() override { subscription.Disable(); }
    void OnHeard(const Payload& payload) {
        heard.push_back(std::string(subscription.Name()) +
                        (payload.IsNone() ? " none" : " something"));
    }
    std::string eventName;
    MyUtilites::Subscription subscription = On<&NamedHearer::OnHeard>(this, eventName);
};

class SubscriptionTest : public testing_support::GameFixture {
protected:
    SubscriptionTest() { heard.clear(); }
    Hearer& AddHearer(const std::string& name = "hearer") {
        return engine->CreateObject(name).AddComponent<Hearer>();
    }
};

TEST_F(SubscriptionTest, EachKindReachesItsHandlerUnboxed) {
    Hearer& hearer = AddHearer("sender");
    Note note{"hello"};
    EventManager::EmitEvent(kBare);
    EventManager::EmitEvent(kNumber, 0.25f);
    EventManager::EmitEvent(kText, std::string("hi"));
    EventManager::EmitEvent(kNote, note);
    EventManager::EmitEvent(kMaybe, hearer);
    EventManager::EmitEvent(kMaybe);
    EventManager::EmitEvent(kAny);
    EventManager::EmitEvent(kAny, 1.0f);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"bare", "number 0.250000", "text hi", "note hello",
                                        "maybe sender", "maybe nothing", "any none", "any"}));
}

// A name emitted untyped (as a plain text) with the wrong payload never reaches a typed
// handler with a null or a default in its place.
TEST_F(SubscriptionTest, AnUntypedEmissionOfTheWrongKindIsNotDelivered) {
    AddHearer();
    EventManager::EmitEvent("SUB_NUMBER", Payload::Text("x"));
    EventManager::EmitEvent("SUB_NUMBER");
    EventManager::EmitEvent("SUB_TEXT", 2.0f);
    EventManager::EmitEvent("SUB_NOTE", 2.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SubscriptionTest, ListensOnlyWhileEnabledAndNeverTwice) {
    Hearer& hearer = AddHearer();
    hearer.subscriptions.Enable();
    EventManager::EmitEvent(kBare);
    hearer.SetEnabled(false);
    hearer.subscriptions.Disable();
    EventManager::EmitEvent(kBare);
    hearer.SetEnabled(true);
    EventManager::EmitEvent(kBare);
    EXPECT_EQ(heard, (std::vector<std::string>{"bare", "bare"}));
    EXPECT_TRUE(hearer.subscriptions.list[0].Listening());
}

TEST_F(SubscriptionTest, ADestroyedComponentStopsListening) {
    Hearer& hearer = AddHearer();
    engine->DestroyImmediate(hearer.GetGameObject());
    EventManager::EmitEvent(kBare);
    EXPECT_TRUE(heard.empty());
}

// One listener destroys another within the same emission: the dead one is skipped.
TEST_F(SubscriptionTest, AComponentDestroyedDuringAnEmissionIsSkipped) {
    auto& destroyer = engine->CreateObject("destroyer").AddComponent<Destroyer>();
    destroyer.victim = &AddHearer();
    EventManager::EmitEvent(kBare);
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyer"}));
}

// Subscriptions outliving the bus (a scene torn down after it) stop quietly.
TEST_F(SubscriptionTest, DisablingAfterTheBusIsGoneIsQuiet) {
    Hearer& hearer = AddHearer();
    engine->DestroyImmediate(engine->FindObjectOfType<EventManager>()->GetGameObject());
    EXPECT_NO_THROW(hearer.SetEnabled(false));
}

// The name is read when the subscription is enabled, and the one it listens to stays
// until it is disabled, even when the owner's text changes meanwhile.
TEST_F(SubscriptionTest, ARunTimeNameIsReadAtEnableAndKeptWhileListening) {
    engine::GameObject& object = engine->CreateObject("named");
    object.SetActive(false);
    auto& hearer = object.AddComponent<NamedHearer>();
    hearer.eventName = "SUB_FIRST";
    object.SetActive(true);
    EventManager::EmitEvent("SUB_FIRST");
    hearer.eventName = "SUB_SECOND";
    EventManager::EmitEvent("SUB_SECOND");
    EventManager::EmitEvent("SUB_FIRST", 1.0f);
    object.SetActive(false);
    EventManager::EmitEvent("SUB_FIRST");
    object.SetActive(true);
    EventManager::EmitEvent("SUB_FIRST");
    EventManager::EmitEvent("SUB_SECOND");
    EXPECT_EQ(heard, (std::vector<std::string>{"SUB_FIRST none", "SUB_FIRST something",
                                               "SUB_SECOND none"}));
}

TEST_F(SubscriptionTest, AnEmptyRunTimeNameListensToNothing) {
    auto& hearer = engine->CreateObject("named").AddComponent<NamedHearer>();
    EXPECT_FALSE(hearer.subscription.Listening());
    EventManager::EmitEvent("");
    EXPECT_TRUE(heard.empty());
}

TEST_F(SubscriptionTest, ADestroyedOwnerOfARunTimeNameStopsListening) {
    engine::GameObject& object = engine->CreateObject("named");
    object.SetActive(false);
    object.AddComponent<NamedHearer>().eventName = "SUB_FIRST";
    object.SetActive(true);
    engine->DestroyImmediate(object);
    EventManager::EmitEvent("SUB_FIRST");
    EXPECT_TRUE(heard.empty());
}

}  // namespace
