#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/plan/FrameStats.h"

namespace app {

// The wall-clock time of one frame: its game step and its drawing (none without a window),
// and what the drawing cost the GPU when the frame was drawn.
struct FrameTimes {
    std::chrono::duration<double> step{};
    std::chrono::duration<double> draw{};
    const render::FrameStats* drawn = nullptr;
};

// How a run's frames went, for --frame-stats: one JSON line per second of game time (a
// window's game time follows the wall clock) with the frames stepped, the mean and worst
// wall-clock times of their game steps and drawing, the resident memory and the plot's live
// phase; at the end one summary line per phase: its frames, and the mean, 99th percentile
// and worst of their whole frame times, with, when any of its frames was drawn, the most
// triangles and the most draw calls of one of them. Nothing is allocated per frame: only a phase
// seen for the first time takes room for its figures.
class FrameStats {
public:
    // Throws std::runtime_error when the file cannot be written.
    explicit FrameStats(const std::filesystem::path& file);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // One frame of `engine`'s game, just stepped (and drawn).
    void Frame(const FrameTimes& times, const engine::Engine& engine);
    // Writes the last second begun and the phases' summaries; later frames are not counted.
    void Finish();

private:
    // The mean and the worst of a second's step or drawing times.
    struct Spread {
        double sum = 0.0;
        double worst = 0.0;
        void Add(double seconds);
        nlohmann::ordered_json Json(int frames) const;
    };
    // A phase's whole frame times, counted in buckets of time.
    struct PhaseFigures {
        std::string name;
        int frames = 0;
        double sum = 0.0;
        double worst = 0.0;
        std::vector<uint32_t> buckets;
        bool drawn = false;
        long mostTriangles = 0;
        int mostDrawCalls = 0;
    };

    // The second's line: one member a figure, so that a figure more is a line more here.
    nlohmann::ordered_json SecondLine() const;
    PhaseFigures& FiguresOf(std::string_view phase);
    void WriteSecond();
    void WriteLine(const nlohmann::ordered_json& line);

    std::filesystem::path _file;
    std::ofstream _out;
    bool _finished = false;
    // The second being counted: from its game time on.
    double _secondFrom = 0.0;
    int _frames = 0;
    int64_t _lastFrame = 0;
    double _lastTime = 0.0;
    Spread _step;
    Spread _draw;
    std::string _phase = "none";
    std::vector<PhaseFigures> _phases;
    PhaseFigures* _current = nullptr;
};

}  // namespace app
