#include "content/plot/OpenGround.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Edges closer than this are one edge: no sliver of ground is left between them.
constexpr float kSameEdge = 1e-3f;

// The site's two edges along one axis and every covered edge between them, in order.
std::vector<float> Cuts(float from, float to, const std::vector<GroundRect>& covered, int axis) {
    std::vector<float> cuts{from, to};
    for (const GroundRect& rect : covered) {
        for (const float edge : {rect.min[axis], rect.max[axis]}) {
            if (edge > from && edge < to) cuts.push_back(edge);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [](float a, float b) { return std::abs(a - b) < kSameEdge; }),
               cuts.end());
    cuts.back() = to;
    return cuts;
}

bool IsOpen(glm::vec2 point, const std::vector<GroundRect>& covered) {
    return std::none_of(covered.begin(), covered.end(),
                        [point](const GroundRect& rect) { return rect.Contains(point); });
}

}  // namespace

std::vector<GroundRect> OpenGround(const GroundRect& site, const std::vector<GroundRect>& covered) {
    const std::vector<float> xs = Cuts(site.min.x, site.max.x, covered, 0);
    const std::vector<float> zs = Cuts(site.min.y, site.max.y, covered, 1);
    std::vector<GroundRect> open;
    // The strips of the band below, which a run of the same width in this band lengthens.
    std::vector<size_t> below;
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
        std::vector<size_t> band;
        const float z = 0.5f * (zs[j] + zs[j + 1]);
        for (size_t i = 0; i + 1 < xs.size();) {
            if (!IsOpen({0.5f * (xs[i] + xs[i + 1]), z}, covered)) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            while (end + 1 < xs.size() && IsOpen({0.5f * (xs[end] + xs[end + 1]), z}, covered))
                ++end;
            const auto same = std::find_if(below.begin(), below.end(), [&](size_t k) {
                return open[k].min.x == xs[i] && open[k].max.x == xs[end];
            });
            if (same != below.end()) {
                open[*same].max.y = zs[j + 1];
                band.push_back(*same);
            } else {
                open.push_back({{xs[i], zs[j]}, {xs[end], zs[j + 1]}});
                band.push_back(open.size() - 1);
            }
            i = end;
        }
        below = std::move(band);
    }
    return open;
}

}  // namespace content
