#include "content/plot/RoofPalette.h"

namespace content {
namespace {

constexpr int kOffered = 6;
// Where each next plot starts in the palette.
constexpr int kStepPerPlot = 3;

}  // namespace

std::vector<RoofColour> RoofColoursOffered(int variant) {
    std::vector<RoofColour> offered;
    const int count = static_cast<int>(kRoofColours.size());
    const int first = ((variant * kStepPerPlot) % count + count) % count;
    for (int i = 0; i < kOffered; ++i)
        offered.push_back(kRoofColours[static_cast<size_t>((first + i) % count)]);
    return offered;
}

}  // namespace content
