#include <gtest/gtest.h>

#include <vector>

#include "analytics/EventsAnalytics.h"
#include "content/LevelTemplate.h"
#include "core/phases/BuildingManager.h"
#include "core/phases/FingerGuide.h"
#include "core/phases/LivePhase.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

// Anything a phase's object may carry that a caller looks for.
class Probe : public engine::Component {};

// The street of the level template, its plots shown up to the saved level; every shown plot
// starts its first phase, the one being built among them.
class LivePhaseTest : public testing_support::GameFixture {
protected:
    void StartGame(int level) {
        store->SetInt("CurrentLevel", level);
        engine->CreateObject("EventsAnalytics").AddComponent<EventsAnalytics>();
        auto& config = engine->CreateObject("GameConfig").AddComponent<GameConfig>();
        config._prefLevels = {content::LevelTemplate()};
        game = &engine->CreateObject("GameManager").AddComponent<GameManager>();
        Frames(1);
    }

    BuildingManager& Plot(int index) const {
        return *game->CurrentLevel()
                    ->_lands[static_cast<size_t>(index)]
                    ->GetComponent<BuildingManager>();
    }

    // The chain of live phases, top first, followed by hand.
    static std::vector<BuildPhase*> Chain(BuildPhase* top) {
        std::vector<BuildPhase*> chain;
        for (BuildPhase* phase = top; phase != nullptr && !phase->IsCompleted();
             phase = phase->CurrentNodePhase()) {
            chain.push_back(phase);
        }
        return chain;
    }

    GameManager* game = nullptr;
};

TEST_F(LivePhaseTest, WithoutAGameNothingIsLive) {
    EXPECT_EQ(CurrentPlotManager(), nullptr);
    EXPECT_EQ(LiveTopPhase(), nullptr);
    EXPECT_EQ(DeepestLivePhase(), nullptr);
    EXPECT_EQ(LiveComponent<IFingerGuide>(), nullptr);
}

TEST_F(LivePhaseTest, TheWalkFollowsThePlotBeingBuiltNotTheOnesBeforeIt) {
    StartGame(1);
    ASSERT_EQ(CurrentPlotManager(), &Plot(1));
    BuildPhase* top = LiveTopPhase();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, Plot(1).PhasesNotCompleted().front());
    EXPECT_NE(top, Plot(0).PhasesNotCompleted().front());
    // The foundation runs its first step: a sub-phase below the top-level phase.
    const std::vector<BuildPhase*> chain = Chain(top);
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(DeepestLivePhase(), chain.back());
    // The finger's guide is found on a live phase of that plot.
    const auto* guide = dynamic_cast<engine::Component*>(LiveComponent<IFingerGuide>());
    ASSERT_NE(guide, nullptr);
    bool onChain = false;
    for (BuildPhase* phase : chain)
        onChain |= &guide->GetGameObject() == &phase->GetGameObject();
    EXPECT_TRUE(onChain);
}

TEST_F(LivePhaseTest, TheDeepestLivePhaseWithTheComponentWins) {
    StartGame(0);
    const std::vector<BuildPhase*> chain = Chain(LiveTopPhase());
    ASSERT_GE(chain.size(), 2u);
    auto& onTop = chain.front()->GetGameObject().AddComponent<Probe>();
    EXPECT_EQ(LiveComponent<Probe>(), &onTop);
    auto& onDeepest = chain.back()->GetGameObject().AddComponent<Probe>();
    EXPECT_EQ(LiveComponent<Probe>(), &onDeepest);
    // A phase put away is not live, nor anything below it.
    chain.back()->GetGameObject().SetActive(false);
    EXPECT_EQ(LiveComponent<Probe>(), &onTop);
    EXPECT_EQ(DeepestLivePhase(), chain[chain.size() - 2]);
    chain.front()->GetGameObject().SetActive(false);
    EXPECT_EQ(LiveComponent<Probe>(), nullptr);
    EXPECT_EQ(DeepestLivePhase(), nullptr);
}

TEST_F(LivePhaseTest, ASavedLevelBeyondTheStreetHasNoLivePlot) {
    StartGame(0);
    MyUtilites::Saves::Saves::CurrentLevel().SetValue(7);
    EXPECT_EQ(CurrentPlotManager(), nullptr);
    EXPECT_EQ(LiveTopPhase(), nullptr);
}

}  // namespace
