#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "analytics/TypeEventID.h"
#include "core/phases/LivePhase.h"
#include "platform/device/ResidentMemory.h"

namespace app {
namespace {

// Buckets of frame times grow by 2 % each from a microsecond: a percentile read from them is
// within 2 % of the true one, from the fastest headless step to the slowest drawn frame, in
// under a thousand buckets. Times beyond the last fall in it; the worst keeps them.
constexpr double kFastestSeconds = 1e-6;
constexpr double kBucketGrowth = 1.02;
constexpr size_t kBuckets = 900;
constexpr double kMillisecond = 1000.0;
constexpr uint64_t kMegabyte = 1024 * 1024;

// The live top-level phase of the plot being built, by its analytics name, or by its
// object's name when it reports none; "none" between plots.
std::string_view LivePhaseName() {
    const BuildPhase* phase = LiveTopPhase();
    if (phase == nullptr) return "none";
    const std::optional<std::string_view> key = AnalyticsKeyOf(phase->_eventAnalitycsID);
    return key && !key->empty() ? *key : std::string_view(phase->GetGameObject().Name());
}

size_t BucketOf(double seconds) {
    if (seconds <= kFastestSeconds) return 0;
    const double index = std::log(seconds / kFastestSeconds) / std::log(kBucketGrowth);
    return std::min(static_cast<size_t>(index), kBuckets - 1);
}

// The longest time of a bucket.
double BucketTop(size_t bucket) {
    return kFastestSeconds * std::pow(kBucketGrowth, static_cast<double>(bucket + 1));
}

double Milliseconds(double seconds) {
    return seconds * kMillisecond;
}

}  // namespace

void FrameStats::Spread::Add(double seconds) {
    sum += seconds;
    worst = std::max(worst, seconds);
}

nlohmann::ordered_json FrameStats::Spread::Json(int frames) const {
    return {{"mean_ms", frames > 0 ? Milliseconds(sum / frames) : 0.0},
            {"worst_ms", Milliseconds(worst)}};
}

FrameStats::FrameStats(const std::filesystem::path& file)
    : _file(file), _out(file, std::ios::trunc) {
    if (!_out) throw std::runtime_error("cannot write the frame figures to " + file.string());
}

FrameStats::~FrameStats() {
    Finish();
}

void FrameStats::Frame(const FrameTimes& times, const engine::Engine& engine) {
    if (_finished) return;
    const std::string_view phase = LivePhaseName();
    if (_current == nullptr || _current->name != phase) {
        _current = &FiguresOf(phase);
        _phase = _current->name;
    }
    const double whole = times.step.count() + times.draw.count();
    ++_current->frames;
    _current->sum += whole;
    _current->worst = std::max(_current->worst, whole);
    ++_current->buckets[BucketOf(whole)];
    if (times.drawn != nullptr) {
        _current->drawn = true;
        _current->mostTriangles = std::max(_current->mostTriangles, times.drawn->triangles);
        _current->mostDrawCalls = std::max(_current->mostDrawCalls, times.drawn->drawCalls);
    }

    ++_frames;
    _step.Add(times.step.count());
    _draw.Add(times.draw.count());
    _lastFrame = engine.GetTime().FrameCount();
    _lastTime = engine.GetTime().TimeSinceStart();
    // A game started anew (the store cleared) counts its seconds from its own start.
    if (_lastTime < _secondFrom) _secondFrom = 0.0;
    if (_lastTime + 1e-9 >= _secondFrom + 1.0) WriteSecond();
}

FrameStats::PhaseFigures& FrameStats::FiguresOf(std::string_view phase) {
    const auto found =
        std::find_if(_phases.begin(), _phases.end(),
                     [&](const PhaseFigures& figures) { return figures.name == phase; });
    if (found != _phases.end()) return *found;
    _phases.push_back({.name = std::string(phase),
                       .frames = 0,
                       .sum = 0.0,
                       .worst = 0.0,
                       .buckets = std::vector<uint32_t>(kBuckets, 0)});
    return _phases.back();
}

nlohmann::ordered_json FrameStats::SecondLine() const {
    nlohmann::ordered_json line{{"t", _lastTime},
                                {"frame", _lastFrame},
                                {"frames", _frames},
                                {"step", _step.Json(_frames)},
                                {"draw", _draw.Json(_frames)},
                                {"phase", _phase}};
    if (const std::optional<uint64_t> resident = platform::ResidentBytes())
        line["rss_mb"] = static_cast<double>(*resident) / static_cast<double>(kMegabyte);
    return line;
}

void FrameStats::WriteSecond() {
    WriteLine(SecondLine());
    _secondFrom = _lastTime;
    _frames = 0;
    _step = {};
    _draw = {};
}

void FrameStats::Finish() {
    if (std::exchange(_finished, true)) return;
    if (_frames > 0) WriteSecond();
    for (const PhaseFigures& phase : _phases) {
        // The 99th percentile: the bucket the 99th hundredth of the phase's frames reach.
        const uint64_t rank = (static_cast<uint64_t>(phase.frames) * 99 + 99) / 100;
        uint64_t seen = 0;
        size_t bucket = 0;
        while (bucket < kBuckets && (seen += phase.buckets[bucket]) < rank)
            ++bucket;
        const double p99 = std::min(BucketTop(bucket), phase.worst);
        nlohmann::ordered_json summary{{"summary", phase.name},
                                       {"frames", phase.frames},
                                       {"mean_ms", Milliseconds(phase.sum / phase.frames)},
                                       {"p99_ms", Milliseconds(p99)},
                                       {"worst_ms", Milliseconds(phase.worst)}};
        if (phase.drawn) {
            summary["most_triangles"] = phase.mostTriangles;
            summary["most_draw_calls"] = phase.mostDrawCalls;
        }
        WriteLine(summary);
    }
    _out.flush();
}

void FrameStats::WriteLine(const nlohmann::ordered_json& line) {
    _out << line.dump() << '\n';
}

}  // namespace app
