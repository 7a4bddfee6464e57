/*
 * Checks the event hub, which maps names to channels of listeners and calls them synchronously
 * from EmitEvent. Handlers append to one shared list, so each expectation covers both who was
 * called and in which order. Much of it concerns changes made while an emission is running:
 * leaving, joining, emitting again and creating channels. The fixture supplies the hub, except in
 * the last test, which runs without one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/MissingEventManagerExeption.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;
using MyUtilites::Listen;
using MyUtilites::Payload;

// Shared by all handlers and global, so it outlives a test; the fixture's constructor empties it.
std::vector<std::string> calls;

// Registers for PING whenever it is enabled and leaves when disabled, so adding it to an active
// object is enough to make it hear.
class Listener : public engine::Component {
public:
    explicit Listener(std::string label = "L") : name(std::move(label)) {}
    void OnEnable() override {
        EventManager::StartListening("PING", Listen(this, &Listener::OnPing));
    }
    void OnDisable() override {
        // This Listen value is a new one, so the hub has to match a registration by its owner and
        // method.
        EventManager::StopListening("PING", Listen(this, &Listener::OnPing));
    }
    void OnPing(const Payload& payload) {
        // A payload with a number shows in the entry: 0.5 sent to a gives "a:0.500000", as
        // std::to_string prints six decimals. Without one the entry is just the name.
        calls.push_back(name + (payload.Number() ? ":" + std::to_string(*payload.Number()) : ""));
        if (leaveOnPing) EventManager::StopListening("PING", Listen(this, &Listener::OnPing));
        // The nested emission runs inside this handler, after the PING entry has been written.
        if (relay) EventManager::EmitEvent("PONG");
    }
    void OnPong(const Payload&) { calls.push_back(name + ".pong"); }

    std::string name;
    bool leaveOnPing = false;
    bool relay = false;
};

// Hears whatever it is registered for; the first time, it may run something once.
class Recorder : public engine::Component {
public:
    void OnHeard(const Payload&) {
        calls.push_back(GetGameObject().Name());
        // The flag is cleared before onFirst runs, so an emission from within onFirst that comes
        // back here cannot run it a second time. It is cleared even if onFirst is empty.
        if (std::exchange(firstTime, false) && onFirst) onFirst();
    }
    std::function<void()> onFirst;
    bool firstTime = true;
};

class EventManagerTest : public testing_support::GameFixture {
protected:
    EventManagerTest() { calls.clear(); }
    Listener& Add(const std::string& name) {
        return engine->CreateObject(name).AddComponent<Listener>(name);
    }
};

TEST_F(EventManagerTest, EmittingAnUnheardNameDoesNothingAndCreatesNoChannel) {
    EventManager::EmitEvent("WATER_FULL");
    EXPECT_EQ(EventManager::Instance().ChannelCount(), 0);
}

TEST_F(EventManagerTest, ListenersRunInRegistrationOrderWithThePayload) {
    Add("a");
    Add("b");
    EventManager::EmitEvent("PING", 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0.500000", "b:0.500000"}));
}

TEST_F(EventManagerTest, DisableAndEnableLeavesOneRegistration) {
    Listener& a = Add("a");
    // Disabling must remove the registration, or enabling would add a second one and the PING
    // would be recorded twice.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EventManager::EmitEvent("PING");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, ListenerLeavingInsideItsHandlerIsCalledOnceAndOthersStillRun) {
    Listener& a = Add("a");
    a.leaveOnPing = true;
    Add("b");
    EventManager::EmitEvent("PING");
    EventManager::EmitEvent("PING");
    // The first PING gives a and b, the second only b. Removing a in the middle of the run must
    // not make the hub step over b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(EventManagerTest, DestroyedOwnersAreSkippedAndNestedEmissionsCompleteFirst) {
    Listener& a = Add("a");
    Listener& b = Add("b");
    Listener& c = Add("c");
    a.relay = true;
    EventManager::StartListening("PONG", Listen(&c, &Listener::OnPong));
    engine->DestroyImmediate(b.GetGameObject());
    EventManager::EmitEvent("PING");
    // The relay from a reaches c as PONG before c's turn for PING comes, so "c.pong" stands ahead
    // of "c". The destroyed b leaves no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c.pong", "c"}));
}

TEST_F(EventManagerTest, AListenerJoiningDuringAnEmissionHearsOnlyTheNextOne) {
    // Created first but registered second: the expected order follows registration, not creation.
    auto& late = engine->CreateObject("late").AddComponent<Recorder>();
    auto& early = engine->CreateObject("early").AddComponent<Recorder>();
    early.onFirst = [&late] {
        EventManager::StartListening("PING", Listen(&late, &Recorder::OnHeard));
    };
    EventManager::StartListening("PING", Listen(&early, &Recorder::OnHeard));
    EventManager::EmitEvent("PING");
    EventManager::EmitEvent("PING");
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "early", "late"}));
}

// Names of one length that differ only in their middle, short and long, made while an
// emission runs (the channels outgrow their first table then): each emission still reaches
// its own listener.
TEST_F(EventManagerTest, NamesAlikeAtBothEndsAndChannelsMadeDuringAnEmissionStayApart) {
    auto name = [](int i) {
        // Starting at 1000 keeps four digits for every i below 100, so all short names have 21
        // characters and all long ones 30.
        const std::string middle = std::to_string(1000 + i);
        return i % 2 == 0 ? "PHASE_OF_" + middle + "_IS_DONE"
                          : "PHASE_OF_THE_PLOT_" + middle + "_IS_DONE";
    };
    constexpr int kNames = 100;
    auto& maker = engine->CreateObject("maker").AddComponent<Recorder>();
    maker.onFirst = [&] {
        for (int i = 0; i < kNames; ++i) {
            // The object carries the channel's name, and Recorder writes its object's name, so an
            // entry shows which channel was reached.
            auto& recorder = engine->CreateObject(name(i)).AddComponent<Recorder>();
            EventManager::StartListening(name(i), Listen(&recorder, &Recorder::OnHeard));
        }
    };
    EventManager::StartListening("PING", Listen(&maker, &Recorder::OnHeard));
    EventManager::EmitEvent("PING");
    for (int i = 0; i < kNames; ++i) {
        calls.clear();
        EventManager::EmitEvent(name(i));
        EXPECT_EQ(calls, std::vector<std::string>{name(i)});
    }
    // One channel for each name and one for PING. Emitting creates none.
    EXPECT_EQ(EventManager::Instance().ChannelCount(), kNames + 1);
}

// Names of every length up to 40 bytes, and for each a name of the same length differing
// in one byte at each place in turn: the channel key reads a name in overlapping words,
// and no byte may fall between them.
TEST_F(EventManagerTest, NamesDifferingInAnyOneByteOfAnyLengthStayApart) {
    std::vector<std::string> names;
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string base(length, 'A');
        names.push_back(base);
        // Length 3 gives AAA, BAA, ABA and AAB. Over all lengths that is 860 names, no two alike.
        for (std::size_t at = 0; at < length; ++at) {
            names.push_back(base);
            names.back()[at] = 'B';
        }
    }
    for (const std::string& name : names) {
        auto& recorder = engine->CreateObject(name).AddComponent<Recorder>();
        EventManager::StartListening(name, Listen(&recorder, &Recorder::OnHeard));
    }
    for (const std::string& name : names) {
        calls.clear();
        EventManager::EmitEvent(name);
        // Comparing the whole list catches a lost call as well as one that reached a second
        // listener.
        EXPECT_EQ(calls, std::vector<std::string>{name});
    }
}

TEST_F(EventManagerTest, SecondHubDestroysItselfAndTheFirstKeepsItsListeners) {
    Add("a");
    engine::GameObject& second = engine->CreateObject("EventManager2");
    // Taken before the hub is added, because the object is destroyed within AddComponent and the
    // reference is dead afterwards.
    auto handle = second.GetHandle();
    second.AddComponent<EventManager>();
    EXPECT_FALSE(handle);
    EventManager::EmitEvent("PING");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST(EventManagerWithoutHub, UseRaisesTheMissingHubErrorButStoppingIsQuiet) {
    Listener owner;  // not on any object: only its identity is used
    const auto probe = Listen(&owner, &Listener::OnPing);
    // Listener calls StopListening from OnDisable, which may run when the hub is already gone, so
    // this call has to pass quietly.
    EXPECT_NO_THROW(EventManager::StopListening("PING", probe));
    try {
        EventManager::EmitEvent("PING");
        // Reached only if nothing was thrown; an exception of another type escapes the handler
        // below and fails the test too.
        FAIL() << "no error raised";
    } catch (const MyUtilites::MissingEventManagerExeption& error) {
        EXPECT_STREQ(error.what(),
                     "EventManager should be added to the LoadingScene before to start using it");
    }
    EXPECT_THROW(EventManager::StartListening("PING", probe),
                 MyUtilites::MissingEventManagerExeption);
}

}  // namespace
