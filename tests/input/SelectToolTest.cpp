/*
 * Drives a tool-choice phase from start to finish and checks when it asks the player and when it
 * skips asking. Start passes the fixture's Completed as the phase's callback; a phase whose own
 * tool already has a nonzero saved skin calls it at once, and otherwise the phase sends
 * SHOW_SELECT_POPUP and waits for a SELECTED_ event. The fixture gathers both outcomes in popups
 * and completed, which the tests read straight after a call, without running frames. The saved
 * skins are shared by the phases of a test, so what one phase stores decides how the next one
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/saves/Saves.h"
#include "input/SelectTool.h"
#include "tests/support/GameFixture.h"
#include "ui/popups/ItemSelectInt.h"

namespace {

using MyUtilites::EventManager;
using MyUtilites::Payload;
using MyUtilites::Saves::Saves;

class SelectToolTest : public testing_support::GameFixture {
protected:
    // Listening begins before any phase exists, because the popup event is sent from inside Init
    // and would otherwise be missed.
    SelectToolTest() {
        EventManager::StartListening("SHOW_SELECT_POPUP",
                                     MyUtilites::Listen(this, &SelectToolTest::Shown));
    }

    // The phase gets one option of either tool whatever its type, and it holds their addresses, so
    // the options are fixture members that outlive the call. Nothing is asked until Start.
    SelectTool& MakePhase(TypeSwitcherTool type) {
        auto& phase = engine->CreateObject("select tool").AddComponent<SelectTool>();
        phase._type = type;
        phase._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
        phase._data._items = {&knifeOne, &driverTwo};
        return phase;
    }
    void Start(SelectTool& phase) {
        phase.Init(PhaseCallback::Bind(this, &SelectToolTest::Completed));
    }
    // Keeps the address from the payload, which lets a test check that the popup was handed the
    // phase's own _data.
    void Shown(const Payload& payload) { popups.push_back(payload.As<DataSelect>()); }
    void Completed(BuildPhase* phase) { completed.push_back(phase); }

    // The first text is the event an option is sent with, and the last number is what lands in the
    // save: choosing driverTwo leaves 2.
    ItemSelectInt knifeOne{"SELECTED_PUTTY_KNIFE", "knife_1", 1};
    ItemSelectInt knifeZero{"SELECTED_PUTTY_KNIFE", "knife_0", 0};
    ItemSelectInt driverTwo{"SELECTED_SCREWDRIVER", "driver_2", 2};
    std::vector<const DataSelect*> popups;
    std::vector<BuildPhase*> completed;
};

struct StoredSkinCase {
    const char* name;
    TypeSwitcherTool type;
    int storedKnife;
    int storedDriver;
    bool endsAtOnce;
};

class StoredSkinTest : public SelectToolTest, public testing::WithParamInterface<StoredSkinCase> {};

TEST_P(StoredSkinTest, AToolChosenOnAnEarlierPlotEndsThePhaseAtOnce) {
    // The saved values have to be set before Start, since Init reads them to decide between ending
    // and asking.
    const StoredSkinCase& c = GetParam();
    Saves::SkinPuttyKnife().SetValue(c.storedKnife);
    Saves::SkinScrewDriver().SetValue(c.storedDriver);
    SelectTool& phase = MakePhase(c.type);
    Start(phase);
    if (c.endsAtOnce) {
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(completed[0], &phase);
        EXPECT_TRUE(popups.empty());
    } else {
        EXPECT_TRUE(completed.empty());
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0], &phase._data);
    }
}

// The third row has a 2 saved for the screwdriver while the phase is for the putty knife, so it
// still asks: the other tool's choice does not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSkinTest,
    testing::Values(StoredSkinCase{"KnifeStored", TypeSwitcherTool::PUTTY_KNIFE, 3, 0, true},
                    StoredSkinCase{"DriverStored", TypeSwitcherTool::SCREW_DRIVER, 0, 2, true},
                    StoredSkinCase{"OnlyTheOtherToolStored", TypeSwitcherTool::PUTTY_KNIFE, 0, 2,
                                   false},
                    StoredSkinCase{"NothingStored", TypeSwitcherTool::SCREW_DRIVER, 0, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SelectToolTest, TheChosenOptionIsStoredAndEndsThePhase) {
    SelectTool& phase = MakePhase(TypeSwitcherTool::SCREW_DRIVER);
    Start(phase);
    EventManager::EmitEvent("SELECTED_PUTTY_KNIFE", knifeOne);  // the other tool's choice
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Saves::SkinPuttyKnife().Value(), 0);

    EventManager::EmitEvent("SELECTED_SCREWDRIVER", driverTwo);
    EXPECT_EQ(Saves::SkinScrewDriver().Value(), 2);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], &phase);
}

TEST_F(SelectToolTest, ChoosingTheOptionWorthZeroEndsThePhaseButAsksAgainNextTime) {
    SelectTool& first = MakePhase(TypeSwitcherTool::PUTTY_KNIFE);
    Start(first);
    EventManager::EmitEvent("SELECTED_PUTTY_KNIFE", knifeZero);
    ASSERT_EQ(completed.size(), 1u);

    // The first choice saved 0, which reads the same as no choice. The second phase therefore
    // brings popups to 2 while completed stays at 1.
    SelectTool& next = MakePhase(TypeSwitcherTool::PUTTY_KNIFE);
    Start(next);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(SelectToolTest, OnlyThePhaseThatAskedTakesTheAnswer) {
    SelectTool& idle = MakePhase(TypeSwitcherTool::PUTTY_KNIFE);  // enabled, never started
    SelectTool& done = MakePhase(TypeSwitcherTool::PUTTY_KNIFE);
    Start(done);
    // The zero option matters here: with knifeOne the save would be nonzero, and the asking phase
    // would end inside Start instead of waiting for the next event.
    EventManager::EmitEvent("SELECTED_PUTTY_KNIFE", knifeZero);
    SelectTool& asking = MakePhase(TypeSwitcherTool::PUTTY_KNIFE);
    Start(asking);
    EventManager::EmitEvent("SELECTED_PUTTY_KNIFE", knifeOne);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0], &done);
    EXPECT_EQ(completed[1], &asking);
    EXPECT_FALSE(idle.SelfCompleted());
    EXPECT_EQ(Saves::SkinPuttyKnife().Value(), 1);
}

TEST_F(SelectToolTest, AnAnswerWithoutANumberedOptionIsLoggedAndIgnored) {
    SelectTool& phase = MakePhase(TypeSwitcherTool::PUTTY_KNIFE);
    Start(phase);
    // A bare number carries no option. The phase must stay subscribed after logging it, as the
    // valid choice below still has to complete it.
    EventManager::EmitEvent("SELECTED_PUTTY_KNIFE", Payload(0.5f));
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tool choice"));
    EventManager::EmitEvent("SELECTED_PUTTY_KNIFE", knifeOne);
    EXPECT_EQ(completed.size(), 1u);
}

}  // namespace
