// The interstitial before each next phase and the cooldown changer, on the game clock.

#include <gtest/gtest.h>

#include "ads/ChangerTimeoutInterstitial.h"
#include "ads/InterstitialShow.h"
#include "core/saves/Saves.h"
#include "tests/ads/AdsFixture.h"

namespace {

using ads_test::AdsFixture;
using ads_test::Config;
using ads_test::kFrame;
using MyUtilites::Saves::Saves;

// Checks what triggers an interstitial and how the cooldown changes once enough of them have been
// shown. Both components sit on the ad manager's own object, so the manager has to be added first.
// InterstitialShow turns the next-phase event into a request, which the manager's pacing may still
// refuse. ChangerTimeoutInterstitial compares the saved count of shown interstitials with its
// threshold and then hands the manager a new cooldown. That count outlives the manager, so
// destroying and adding it again plays a relaunch.
class PacingTest : public AdsFixture {
protected:
    ChangerTimeoutInterstitial& AddChanger(int32_t count, float timeout) {
        auto& changer = ads->GetGameObject().AddComponent<ChangerTimeoutInterstitial>();
        // Both values are set before a frame is stepped, so the changer starts with them rather
        // than with its defaults.
        changer._countShowed = count;
        changer._newTimeout = timeout;
        return changer;
    }
    // Shows one interstitial as soon as the pacing lets it, and closes it.
    void ShowNextInterstitial() {
        const size_t before = interstitialsShownAt.size();
        // Asking on every frame finds the first moment the pacing allows. The loop ends only on a
        // show, so it needs a manager whose ads load.
        while (interstitialsShownAt.size() == before) {
            engine->Step(kFrame);
            ads->ShowInterstitial();
        }
        WatchAndClose();
    }
};

TEST_F(PacingTest, TheBuildMovingOnAsksForAnInterstitial) {
    AddManager();
    ads->GetGameObject().AddComponent<InterstitialShow>();
    PlayUntil(31.0);
    MyUtilites::EventManager::EmitEvent(EventNames::PRE_INIT_NEXT_BUILD_PHASE);
    // No frame is stepped after the event, so the request is handled inside EmitEvent itself.
    EXPECT_EQ(interstitialsShownAt.size(), 1u);
    WatchAndClose();
    MyUtilites::EventManager::EmitEvent(EventNames::PRE_INIT_NEXT_BUILD_PHASE);
    EXPECT_EQ(interstitialsShownAt.size(), 1u) << "within the cooldown";
}

TEST_F(PacingTest, TheCooldownChangesAtTheCountAndStaysForLaterConfigurationsAndLaunches) {
    AddManager();
    auto& changer = AddChanger(3, 60.0f);
    engine->Step(kFrame);
    ASSERT_TRUE(changer.Listening());
    ShowNextInterstitial();
    ShowNextInterstitial();
    // Two shows are below the threshold of 3, so the built-in 30 s still holds; the third show
    // switches it to 60 s and the changer stops listening.
    EXPECT_EQ(ads->DefaultTimeoutADS(), 30.0f);
    ShowNextInterstitial();
    EXPECT_EQ(ads->DefaultTimeoutADS(), 60.0f);
    EXPECT_FALSE(changer.Listening());
    Announce(Config({{"interCooldown", 10}}));
    EXPECT_EQ(ads->DefaultTimeoutADS(), 60.0f);
    const double third = interstitialsShownAt.back();
    ShowNextInterstitial();
    // The helper asks on every frame, so this gap is the shortest the manager allows, and it shows
    // that the 60 s are enforced and not just stored.
    EXPECT_GT(interstitialsShownAt.back() - third, 60.0);

    // The next launch: the count is kept in the store, so the new cooldown applies at once.
    engine->DestroyImmediate(ads->GetGameObject());
    AddManager();
    AddChanger(3, 60.0f);
    engine->Step(kFrame);
    EXPECT_EQ(ads->DefaultTimeoutADS(), 60.0f);
    Announce(Config({{"interCooldown", 10}}));
    EXPECT_EQ(ads->DefaultTimeoutADS(), 60.0f);
}

TEST_F(PacingTest, RemoteChangerValuesNeedBothAndComeTooLateOnceTheThresholdIsMet) {
    struct Case {
        std::vector<std::pair<std::string, KorvexSdk::Core::Json>> values;
        int32_t count;
        float timeout;
    };
    // The pair is taken whole or not at all: a missing value, a count that is text such as "many",
    // or a timeout of -1 also discards the valid partner, and 3 and 60 s stay.
    const Case cases[] = {
        {{{"interstitial_changer_count_show", 5}, {"interstitial_changer_new_timeout", 90}},
         5,
         90.0f},
        {{{"interstitial_changer_count_show", 5}}, 3, 60.0f},
        {{{"interstitial_changer_new_timeout", 90}}, 3, 60.0f},
        {{{"interstitial_changer_count_show", "many"}, {"interstitial_changer_new_timeout", 90}},
         3,
         60.0f},
        {{{"interstitial_changer_count_show", 5}, {"interstitial_changer_new_timeout", -1}},
         3,
         60.0f},
    };
    AddManager();
    for (const Case& c : cases) {
        auto& changer = AddChanger(3, 60.0f);
        // Called directly on a changer that has not had a frame, so only the reading of the values
        // is checked here.
        changer.InitNewConfig(MyUtilites::Payload::Record(Config(c.values)));
        EXPECT_EQ(changer.CountShowed(), c.count);
        EXPECT_EQ(changer.NewTimeout(), c.timeout);
        engine->DestroyImmediate(changer);
    }
    // Four shows are already past the threshold of 3, so the changer applies its 60 s in its first
    // frame, before the configuration arrives. The late 15 s is still stored in the changer but no
    // longer reaches the manager.
    Saves::CountShowedInterstitial().SetValue(4);
    auto& met = AddChanger(3, 60.0f);
    engine->Step(kFrame);
    Announce(
        Config({{"interstitial_changer_count_show", 9}, {"interstitial_changer_new_timeout", 15}}));
    EXPECT_EQ(met.NewTimeout(), 15.0f);
    EXPECT_EQ(ads->DefaultTimeoutADS(), 60.0f) << "the cooldown in force stays";
}

}  // namespace
