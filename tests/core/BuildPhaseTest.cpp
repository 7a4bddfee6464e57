#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/EventsAnalytics.h"
#include "core/cameras/CameraManager.h"
#include "core/phases/BuildingManager.h"
#include "core/saves/Saves.h"
#include "core/session/Land.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;
using MyUtilites::Payload;

// A phase whose own work the test finishes by hand.
class TestPhase : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override {
        ++starts;
        BuildPhase::Init(onCompleteCallback);
        if (_endsAtStart) EndPhase(this);
    }
    int starts = 0;
    // Its work is done as it starts, as a choice made before is.
    bool _endsAtStart = false;
};

// Hears the manager's events and the completion of phases.
class Journal : public engine::Component {
public:
    // The three events land in the same list without their own names. They are told apart by what
    // they carry: the manager's start and end give the plot object's name, the announcement of a
    // next phase gives that phase's.
    void OnEnable() override {
        for (const char* name :
             {"ON_START_BUILD_MANAGER", "ON_END_BUILD_MANAGER", "PRE_INIT_NEXT_BUILD_PHASE"}) {
            EventManager::StartListening(name, MyUtilites::Listen(this, &Journal::Heard));
        }
    }
    void Heard(const Payload& payload) {
        // A payload that holds no component is written as "?", so it shows up as a wrong entry
        // instead of a null dereference.
        const auto* phase = payload.As<engine::Component>();
        entries.push_back(phase != nullptr ? phase->GetGameObject().Name() : "?");
    }
    void Completed(BuildPhase* phase) {
        // The prefix keeps completions apart from events that carry the same object's name.
        entries.push_back("done:" + phase->GetGameObject().Name());
        // Read inside the callback, which shows whether the flag was already written at that
        // moment and not merely by the end of the test.
        savedAtCallback = platform::Settings().GetInt(phase->CompleteSaverPhase()->Key());
    }
    std::vector<std::string> entries;
    // -1 means no completion has been heard; a flag that was read is 0 or 1.
    int savedAtCallback = -1;
};

class BuildPhaseTest : public testing_support::GameFixture {
protected:
    // Created with the fixture, so it is listening before a test instantiates its first plot.
    Journal& journal = engine->CreateObject("journal").AddComponent<Journal>();

    // A plot "plot" with top-level phases named and saved under their names.
    BuildingManager& MakePlot(const std::vector<std::string>& names) {
        // The builder captures the names by reference, which is fine because the prefab is used up
        // before this function returns.
        engine::Prefab plot{"plotObject", [&](engine::GameObject& root) {
                                root.AddComponent<Land>()._id = "plot";
                                auto& manager = root.AddComponent<BuildingManager>();
                                for (const std::string& name : names) {
                                    // The order of names is the order in which the manager goes
                                    // through the phases.
                                    manager._phases.push_back(&AddPhase(root, name));
                                }
                            }};
        return *engine->Instantiate(plot).GetComponent<BuildingManager>();
    }

    // Makes an inactive object with a phase and its saver, and files the phase under its name. A
    // name used twice in one test would replace the earlier entry and share its saved flag.
    TestPhase& AddPhase(engine::GameObject& parent, const std::string& name,
                        TypeCompleteBuildPhase type = TypeCompleteBuildPhase::FULL) {
        auto& object = engine->CreateObject(name, &parent.GetTransform());
        object.SetActive(false);
        auto& phase = object.AddComponent<TestPhase>();
        phase._typeComplete = type;
        object.AddComponent<SaverPhase>()._key = name;
        phases[name] = &phase;
        return phase;
    }

    std::map<std::string, TestPhase*> phases;
};

TEST_F(BuildPhaseTest, PlotWithEveryPhaseSavedStartsNothing) {
    store->SetInt("plotA", 1);
    store->SetInt("plotB", 1);
    MakePlot({"A", "B"});
    Frames(2);
    // Not even the manager's start and end events are sent when there is nothing left to build.
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(phases["A"]->starts + phases["B"]->starts, 0);
}

TEST_F(BuildPhaseTest, SavedMiddlePhaseIsSkippedAndOnlyLaterStartsAreAnnounced) {
    store->SetInt("plotB", 1);
    MakePlot({"A", "B", "C"});
    Frames(1);
    EXPECT_EQ(phases["A"]->starts, 1);
    // Ending A starts the next unsaved phase within the same call, so the checks below need no
    // further frame.
    phases["A"]->EndPhase(phases["A"]);
    EXPECT_EQ(phases["B"]->starts, 0);
    EXPECT_EQ(phases["C"]->starts, 1);
    phases["C"]->EndPhase(phases["C"]);
    // The entries are the manager's start, the announcement of C, and the manager's end. A is
    // absent because the first phase to start is not announced.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"plotObject", "C", "plotObject"}));
    EXPECT_EQ(store->GetInt("plotA"), 1);
    EXPECT_EQ(store->GetInt("plotC"), 1);
}

TEST_F(BuildPhaseTest, SavedFirstPhaseStartsTheSecondWithoutAnnouncingIt) {
    store->SetInt("plotA", 1);
    MakePlot({"A", "B", "C"});
    Frames(1);
    EXPECT_EQ(phases["B"]->starts, 1);
    // B is the first to start here, so only the manager's own start event appears.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"plotObject"}));
}

// The debug panel's skip takes the phase being built as built, the plot's first one too
// (which no NextPhase started): its flag is written, it stops, and the next one starts; the
// skipped phase's own end, should it come, moves nothing on. A finished plot ignores it.
TEST_F(BuildPhaseTest, SkippingThePhaseBeingBuiltStartsTheNextAndOnlyOnce) {
    MakePlot({"A", "B", "C"});
    Frames(1);
    EventManager::EmitEvent("CLICK_NEXT_PHASE");
    EXPECT_EQ(store->GetInt("plotA"), 1);
    EXPECT_FALSE(phases["A"]->GetGameObject().ActiveSelf());
    EXPECT_EQ(phases["A"]->starts, 1) << "the first phase is not started again";
    EXPECT_EQ(phases["B"]->starts, 1);
    phases["A"]->EndPhase(phases["A"]);
    EXPECT_EQ(phases["C"]->starts, 0) << "the skipped phase's end moved the plot on again";

    EventManager::EmitEvent("CLICK_NEXT_PHASE");
    EXPECT_EQ(store->GetInt("plotB"), 1);
    EXPECT_EQ(phases["C"]->starts, 1);
    phases["C"]->EndPhase(phases["C"]);
    EventManager::EmitEvent("CLICK_NEXT_PHASE");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"plotObject", "B", "C", "plotObject"}))
        << "one end of the plot, however often it is skipped after";
}

TEST_F(BuildPhaseTest, PhaseCompleteByItsSubPhasesButStoppedBeforeItsOwnFlagGetsItWhenShown) {
    // The game stopped after the sub-phases' flags reached the file and before the parent's.
    store->SetInt("plotS1", 1);
    store->SetInt("plotS2", 1);
    // Written out instead of using MakePlot, which can only make phases without sub-phases.
    engine::Prefab plot{"plotObject", [&](engine::GameObject& root) {
                            root.AddComponent<Land>()._id = "plot";
                            auto& manager = root.AddComponent<BuildingManager>();
                            TestPhase& parent =
                                AddPhase(root, "P", TypeCompleteBuildPhase::ONLY_CHILD);
                            parent._nodes = {&AddPhase(parent.GetGameObject(), "S1"),
                                             &AddPhase(parent.GetGameObject(), "S2")};
                            manager._phases = {&parent, &AddPhase(root, "B")};
                        }};
    engine->Instantiate(plot);
    Frames(1);
    // The parent's flag is made good from its sub-phases without the parent being started, and the
    // manager moves on to B.
    EXPECT_EQ(store->GetInt("plotP"), 1);
    EXPECT_EQ(phases["P"]->starts, 0);
    EXPECT_EQ(phases["B"]->starts, 1);
}

TEST_F(BuildPhaseTest, OnlyChildPhaseCompletesWithItsLastSubPhaseOrAfterThePopup) {
    // Both rounds share one fixture and store, so the second uses other names; with the first
    // round's names its sub-phases would already count as saved.
    for (const bool popup : {false, true}) {
        engine::GameObject& host = engine->CreateObject(popup ? "hostPopup" : "host");
        TestPhase& parent = AddPhase(host, popup ? "P2" : "P", TypeCompleteBuildPhase::ONLY_CHILD);
        parent._showPopup = popup;
        TestPhase& first = AddPhase(parent.GetGameObject(), popup ? "S3" : "S1");
        TestPhase& second = AddPhase(parent.GetGameObject(), popup ? "S4" : "S2");
        parent._nodes = {&first, &second};
        parent.Init(PhaseCallback::Bind(&journal, &Journal::Completed));
        EXPECT_EQ(first.starts, 1);
        first.EndPhase(&first);
        EXPECT_EQ(second.starts, 1);
        // Drops what was recorded so far, so the list shows only what ending the last sub-phase
        // brings about.
        journal.entries.clear();
        second.EndPhase(&second);
        if (popup) {
            EXPECT_TRUE(journal.entries.empty());
            // With the popup, completion is still pending after 60 frames and has arrived after
            // 73, so the wait ends somewhere between the two.
            Frames(60);  // one second
            EXPECT_TRUE(journal.entries.empty());
            Frames(13);
        }
        EXPECT_EQ(journal.entries,
                  (std::vector<std::string>{"done:" + parent.GetGameObject().Name()}));
        EXPECT_EQ(journal.savedAtCallback, 1) << "the flag is written before the callback";
    }
}

TEST_F(BuildPhaseTest, FullPhaseWaitsForItsSubPhasesAndReportsFinishedEachTime) {
    engine->CreateObject("analytics").AddComponent<EventsAnalytics>();
    engine::GameObject& host = engine->CreateObject("host");
    TestPhase& parent = AddPhase(host, "F");
    parent._eventAnalitycsID = TypeEventID::FOUNDATION;
    TestPhase& child = AddPhase(parent.GetGameObject(), "child");
    parent._nodes = {&child};
    parent.Init(PhaseCallback::Bind(&journal, &Journal::Completed));
    parent.EndPhase(&parent);
    EXPECT_TRUE(journal.entries.empty());
    child.EndPhase(&child);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"done:F"}));

    int finished = 0;
    for (const auto& report : platform::vendors::EventAnalyticsSdk::Client().Reports()) {
        if (report.name == "phase_finished") {
            ++finished;
            EXPECT_EQ(std::get<std::string>(report.params.at(1).second), "foundation");
        }
    }
    EXPECT_EQ(finished, 2);
}

// Starting or ending a phase may end its plot, which moves the saved level number on.
class MovesTheLevelOn : public engine::Component {
public:
    void Completed(BuildPhase*) { MyUtilites::Saves::Saves::CurrentLevel().SetValue(1); }
};

// The analytics reports sent so far, as "name:phase_id".
std::vector<std::string> PhaseReports() {
    std::vector<std::string> reports;
    for (const auto& report : platform::vendors::EventAnalyticsSdk::Client().Reports()) {
        reports.push_back(report.name + ":" + std::get<std::string>(report.params.at(1).second));
    }
    return reports;
}

// A plot stopped after the first of a parent's two saved sub-phases, each with its view, the
// parent with one too: the relaunch shows what an unbroken run shows as the second starts.
TEST_F(BuildPhaseTest, ResumedPhasePassesOverItsDoneSubPhaseAndShowsTheNextOnesView) {
    engine->CreateObject("analytics").AddComponent<EventsAnalytics>();
    auto& cameras = engine->CreateObject("cameras").AddComponent<CameraManager>();
    const auto view = [&](const char* name) {
        return &engine->CreateObject(name).AddComponent<engine::VirtualCamera>();
    };
    for (const bool resumed : {false, true}) {
        const std::string plotId = resumed ? "resumed" : "unbroken";
        engine::Prefab plot{plotId, [&](engine::GameObject& root) {
                                root.AddComponent<Land>()._id = plotId;
                                auto& manager = root.AddComponent<BuildingManager>();
                                TestPhase& parent = AddPhase(root, plotId + "P",
                                                             TypeCompleteBuildPhase::ONLY_CHILD);
                                parent._camera = view("parent view");
                                TestPhase& first = AddPhase(parent.GetGameObject(), "first");
                                first._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
                                first._camera = view("first view");
                                first._eventAnalitycsID = TypeEventID::SIDE_WALK;
                                TestPhase& second = AddPhase(parent.GetGameObject(), "second");
                                second._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
                                second._camera = view("second view");
                                second._eventAnalitycsID = TypeEventID::GRASS;
                                parent._nodes = {&first, &second};
                                manager._phases = {&parent};
                            }};
        if (resumed) store->SetInt("resumedfirst", 1);
        engine->Instantiate(plot);
        Frames(1);
        if (!resumed) phases["first"]->EndPhase(phases["first"]);
        EXPECT_EQ(phases["first"]->starts, resumed ? 0 : 1);
        EXPECT_EQ(phases["second"]->starts, 1);
        ASSERT_NE(cameras.Camera(), nullptr);
        EXPECT_EQ(cameras.Camera()->GetGameObject().Name(), "second view") << plotId;
    }
    // The resumed plot never reports the passed-over phase, started or finished.
    EXPECT_EQ(PhaseReports(),
              (std::vector<std::string>{"phase_started:side_walk", "phase_finished:side_walk",
                                        "phase_started:grass", "phase_started:grass"}));
}

// A plot resumed at a phase without a view of its own shows the view the finished phases
// left: the last one made live in their run, a sub-phase's after its parent's own.
TEST_F(BuildPhaseTest, ResumedPlotShowsTheViewItsFinishedPhasesLeft) {
    auto& cameras = engine->CreateObject("cameras").AddComponent<CameraManager>();
    engine::Prefab plot{"plotObject", [&](engine::GameObject& root) {
                            root.AddComponent<Land>()._id = "plot";
                            const auto view = [&](const char* name) {
                                return &engine->CreateObject(name, &root.GetTransform())
                                            .AddComponent<engine::VirtualCamera>();
                            };
                            auto& manager = root.AddComponent<BuildingManager>();
                            TestPhase& first = AddPhase(root, "A");
                            first._camera = view("A view");
                            TestPhase& second = AddPhase(root, "B");
                            second._camera = view("B view");
                            TestPhase& b1 = AddPhase(second.GetGameObject(), "B1");
                            TestPhase& b2 = AddPhase(second.GetGameObject(), "B2");
                            b1._camera = view("B1 view");
                            b2._camera = view("B2 view");
                            TestPhase& b3 = AddPhase(second.GetGameObject(), "B3");
                            second._nodes = {&b1, &b2, &b3};
                            manager._phases = {&first, &second, &AddPhase(root, "C")};
                        }};
    store->SetInt("plotA", 1);
    store->SetInt("plotB", 1);
    engine->Instantiate(plot);
    Frames(1);
    EXPECT_EQ(phases["C"]->starts, 1);
    ASSERT_NE(cameras.Camera(), nullptr);
    EXPECT_EQ(cameras.Camera()->GetGameObject().Name(), "B2 view");
}

// A phase whose sub-phase ends as it starts reports its own start before its end.
TEST_F(BuildPhaseTest, PhaseEndedByItsStartReportsStartedFirst) {
    engine->CreateObject("analytics").AddComponent<EventsAnalytics>();
    engine::GameObject& host = engine->CreateObject("host");
    TestPhase& parent = AddPhase(host, "parent", TypeCompleteBuildPhase::ONLY_CHILD);
    parent._eventAnalitycsID = TypeEventID::FENCE;
    TestPhase& child = AddPhase(parent.GetGameObject(), "child");
    child._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
    child._endsAtStart = true;
    parent._nodes = {&child};
    parent.Init(PhaseCallback::Bind(&journal, &Journal::Completed));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"done:parent"}));
    EXPECT_EQ(PhaseReports(),
              (std::vector<std::string>{"phase_started:fence", "phase_finished:fence"}));
}

// A phase complete already when started does none of its start-up and reports nothing: it
// only calls back.
TEST_F(BuildPhaseTest, PhaseCompleteWhenStartedOnlyCallsBack) {
    engine->CreateObject("analytics").AddComponent<EventsAnalytics>();
    auto& cameras = engine->CreateObject("cameras").AddComponent<CameraManager>();
    engine::GameObject& host = engine->CreateObject("host");
    TestPhase& done = AddPhase(host, "done");
    done._eventAnalitycsID = TypeEventID::ROOF;
    done._camera = &engine->CreateObject("view").AddComponent<engine::VirtualCamera>();
    auto& scaffold = engine->CreateObject("scaffold");
    scaffold.SetActive(false);
    done._enableToStart = {&scaffold};
    store->SetInt("done", 1);
    done.Init(PhaseCallback::Bind(&journal, &Journal::Completed));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"done:done"}));
    EXPECT_FALSE(scaffold.ActiveSelf());
    EXPECT_EQ(cameras.Camera(), nullptr);
    EXPECT_TRUE(PhaseReports().empty());
}

TEST_F(BuildPhaseTest, PhaseReportsCarryTheLevelOfTheirOwnPlot) {
    engine->CreateObject("analytics").AddComponent<EventsAnalytics>();
    auto& nextPlot = engine->CreateObject("level").AddComponent<MovesTheLevelOn>();
    engine::GameObject& host = engine->CreateObject("host");
    // The plot's last phase, and one that completes as it starts (its sub-phase ends so).
    TestPhase& last = AddPhase(host, "last");
    last._eventAnalitycsID = TypeEventID::ROOF;
    TestPhase& atOnce = AddPhase(host, "atOnce", TypeCompleteBuildPhase::ONLY_CHILD);
    atOnce._eventAnalitycsID = TypeEventID::FENCE;
    TestPhase& quick = AddPhase(atOnce.GetGameObject(), "quick");
    quick._endsAtStart = true;
    atOnce._nodes = {&quick};

    for (TestPhase* phase : {&last, &atOnce}) {
        MyUtilites::Saves::Saves::CurrentLevel().SetValue(0);
        phase->Init(PhaseCallback::Bind(&nextPlot, &MovesTheLevelOn::Completed));
        if (phase == &last) phase->EndPhase(phase);
    }
    const auto& reports = platform::vendors::EventAnalyticsSdk::Client().Reports();
    ASSERT_EQ(reports.size(), 4u);
    for (const auto& report : reports) {
        EXPECT_EQ(std::get<int>(report.params.at(0).second), 0) << report.name;
    }
}

TEST_F(BuildPhaseTest, PhaseStartedTwiceCallsBackTwice) {
    TestPhase& phase = AddPhase(engine->CreateObject("host"), "twice");
    phase.Init(PhaseCallback::Bind(&journal, &Journal::Completed));
    // The second start adds its callback to the first instead of replacing it, so a single
    // EndPhase calls both.
    phase.Init(PhaseCallback::Bind(&journal, &Journal::Completed));
    phase.EndPhase(&phase);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"done:twice", "done:twice"}));
}

TEST_F(BuildPhaseTest, PhaseStartedWithAnEmptyCallbackEndsQuietly) {
    TestPhase& phase = AddPhase(engine->CreateObject("host"), "alone");
    // An empty callback must not stop the rest of the completion: the phase still counts as
    // completed and its flag is saved.
    phase.Init(PhaseCallback());
    phase.EndPhase(&phase);
    EXPECT_TRUE(phase.IsCompleted());
    EXPECT_EQ(store->GetInt("alone"), 1);
}

TEST_F(BuildPhaseTest, SaverWithoutKeyLogsAndSavesUnderThePlotId) {
    engine::Prefab plot{"plotObject", [&](engine::GameObject& root) {
                            root.AddComponent<Land>()._id = "plot";
                            // With its key emptied, the saver has only the plot's id to save
                            // under, so the flag lands at "plot". There is no manager here, and
                            // the test calls Save itself.
                            AddPhase(root, "A").GetComponent<SaverPhase>()->_key.clear();
                        }};
    engine->Instantiate(plot);
    phases["A"]->GetComponent<SaverPhase>()->Save();
    EXPECT_EQ(store->GetInt("plot"), 1);
    // The trailing spaces belong to the logged message and are part of the match.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "key saver phase is empty: A   "));
}

TEST_F(BuildPhaseTest, RestoredPhaseGetsItsFinishedLook) {
    store->SetInt("plotA", 1);
    store->SetInt("plotB", 1);
    engine::Prefab plot{"plotObject", [&](engine::GameObject& root) {
                            root.AddComponent<Land>()._id = "plot";
                            auto& manager = root.AddComponent<BuildingManager>();
                            TestPhase& a = AddPhase(root, "A");
                            // The scaffold starts shown and the walls hidden, so the switcher has
                            // to change both for the checks to pass.
                            auto& scaffold = engine->CreateObject("scaffold", &root.GetTransform());
                            auto& walls = engine->CreateObject("walls", &root.GetTransform());
                            walls.SetActive(false);
                            auto& switcher = a.GetGameObject().AddComponent<SwitcherObject>();
                            switcher._objectsToDisable = {&scaffold};
                            switcher._objectsToEnable = {&walls};
                            manager._phases = {&a, &AddPhase(root, "B")};
                        }};
    engine::GameObject& root = engine->Instantiate(plot);
    // No frames are run in between: the finished look is already in place when Instantiate
    // returns.
    EXPECT_FALSE(root.GetTransform().Find("scaffold")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(root.GetTransform().Find("walls")->GetGameObject().ActiveSelf());
}

}  // namespace
