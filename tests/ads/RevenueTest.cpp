// Ad revenue, reported straight from the network's notifications.

#include <gtest/gtest.h>

#include "analytics/RevenueAnalyticsManager.h"
#include "platform/vendors/RevenueAnalyticsSdk.h"
#include "tests/ads/AdsFixture.h"

namespace {

using ads_test::AdsFixture;
using platform::vendors::RevenueAnalyticsSdk;
using platform::vendors::RevenueParam;

using RevenueTest = AdsFixture;

TEST_F(RevenueTest, EachPaidImpressionIsOneCustomAdImpressionWithItsSixParametersInOrder) {
    AddManager();
    ads->GetGameObject().AddComponent<RevenueAnalyticsManager>();
    PlayUntil(1.0);
    ads->ShowReward();
    // A reference to the client's live list, so the size check at the end of the test sees later
    // reports as well.
    const auto& reports = RevenueAnalyticsSdk::Client().Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "custom_ad_impression");
    const std::vector<RevenueParam> expected = {
        {"ad_platform", std::string("Applovion")},
        {"ad_source", std::string("Test Network")},
        {"ad_unit_name", std::string("rewarded")},
        {"ad_format", std::string("")},
        {"value", 0.002},
        {"currency", std::string("USD")},
    };
    EXPECT_EQ(reports[0].params, expected);
    EXPECT_EQ(AnalyticsCount("on_show_reward"), 1);

    // Disabled, it hears no more.
    ads->GetGameObject().GetComponent<RevenueAnalyticsManager>()->SetEnabled(false);
    WatchAndClose();
    // Time for the next rewarded ad to load, so that the second show is a real one.
    PlayUntil(Now() + 1.0);
    ads->ShowReward();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RevenueTest, AnImpressionOfAUnitTheNetworkKnowsNothingOfIsNotReported) {
    AddManager();
    auto& revenue = ads->GetGameObject().AddComponent<RevenueAnalyticsManager>();
    // Handed straight to the handler with a revenue of 1.0, so it is the unknown unit and not a
    // missing amount that stops the report.
    revenue.OnAdRevenuePaidEvent("unknown", {"unknown", "Test Network", "", 1.0});
    EXPECT_TRUE(RevenueAnalyticsSdk::Client().Reports().empty());
}

}  // namespace
