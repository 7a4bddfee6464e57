// The vendors' screens in the game's real window, under a virtual display: the consent
// prompt, the banner, a rewarded and an interstitial ad, each at a moment a headless run of
// the same game found.

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/ReadTrace.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The share of pixels near `rgb` in a rectangle given as fractions of the image, from its
// top left.
double ShareLike(const std::string& file, double left, double top, double right, double bottom,
                 int r, int g, int b) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
    if (data == nullptr) return -1.0;
    int near = 0;
    int all = 0;
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
        for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
            const unsigned char* p =
                data +
                (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
            near +=
                std::abs(p[0] - r) <= 12 && std::abs(p[1] - g) <= 12 && std::abs(p[2] - b) <= 12;
            ++all;
        }
    }
    stbi_image_free(data);
    return all > 0 ? static_cast<double>(near) / all : 0.0;
}

class AdsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        xvfbRun = FindOnPath("xvfb-run");
        if (xvfbRun.empty())
            GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it)";
        std::ofstream(dir.Path() / "settings.json") << json{
            {"ads",
             {{"sdk_key", "k"},
              {"banner_unit", "b"},
              {"interstitial_unit", "i"},
              {"rewarded_unit", "r"}}},
            {"consent",
             json::object({{"os_version", 17.0}})}}.dump();
    }
    std::string Settings() const { return (dir.Path() / "settings.json").string(); }

    // Game seconds of the first call `call` of `vendor` with `format` (if given) in a
    // headless run.
    double FirstCall(const std::string& vendor, const std::string& call,
                     const std::string& format = "") {
        const auto trace = dir.Path() / "headless.jsonl";
        if (!std::filesystem::exists(trace)) {
            const std::string command = std::string(DOMVALE_BINARY) +
                                        " --headless --autoplay --seconds 70 --config " +
                                        Settings() + " --data-dir " + (dir.Path() / "h").string() +
                                        " --trace " + trace.string() + " > /dev/null 2>&1";
            if (std::system(command.c_str()) != 0) return -1.0;
        }
        for (const json& line : testing_support::ReadTrace(trace)) {
            if (line.value("vendor", "") != vendor || line.value("call", "") != call) continue;
            if (!format.empty() && line["args"].value("format", "") != format) continue;
            return line["t"];
        }
        return -1.0;
    }
    std::string Shot(double at, const std::string& name) {
        const std::string png = (dir.Path() / (name + ".png")).string();
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + xvfbRun +
                                    " -a -s '-screen 0 1280x1280x24' " + DOMVALE_BINARY +
                                    " --autoplay --config " + Settings() + " --data-dir " +
                                    (dir.Path() / name).string() + " --screenshot " + png +
                                    " --at " + std::to_string(at) + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
        return png;
    }

    testing_support::TempDir dir;
    std::string xvfbRun;
};

TEST_F(AdsScreenTest, TheWindowShowsThePromptTheBannerAndBothFullScreenAds) {
    const double asked = FirstCall("tracking_consent", "request");
    const double rewarded = FirstCall("ad_mediation", "displayed", "rewarded");
    const double interstitial = FirstCall("ad_mediation", "displayed", "interstitial");
    ASSERT_GT(asked, 0.0);
    ASSERT_GT(rewarded, 0.0);
    ASSERT_GT(interstitial, 0.0);

    // The prompt's light sheet in the middle of the screen.
    EXPECT_GT(ShareLike(Shot(asked + 0.3, "prompt"), 0.2, 0.4, 0.8, 0.45, 245, 245, 247), 0.8);
    // The banner's black strip along the bottom, under the game.
    const std::string game = Shot(asked + 3.0, "banner");
    EXPECT_GT(ShareLike(game, 0.0, 0.992, 1.0, 1.0, 0, 0, 0), 0.8);
    EXPECT_LT(ShareLike(game, 0.0, 0.4, 1.0, 0.6, 0, 0, 0), 0.1);
    // A full-screen ad: the dark frame and the advertised game's blue disc, for both kinds.
    for (const auto& [at, name] :
         {std::pair{rewarded, "rewarded"}, std::pair{interstitial, "interstitial"}}) {
        const std::string ad = Shot(at + 1.0, name);
        EXPECT_GT(ShareLike(ad, 0.0, 0.1, 1.0, 0.15, 15, 18, 28), 0.8) << name;
        EXPECT_GT(ShareLike(ad, 0.45, 0.35, 0.55, 0.37, 51, 140, 242), 0.8) << name;
    }
}

}  // namespace
