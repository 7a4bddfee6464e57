// A returning player sees what a player who never stopped sees. The built-in player builds
// the whole street once, in this process; at every leaf phase boundary of each plot, and in
// the middle of each job, the data directory is copied as it stands. The game is then started
// again on each copy, the start panel tapped, and a few frames later the live phase, the live
// camera, the tools on screen and the hints at work must be those of the unbroken run a few
// frames into the same phase.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayRun.h"
#include "content/InterfaceNames.h"
#include "core/cameras/CameraManager.h"
#include "core/events/EventManager.h"
#include "core/phases/LivePhase.h"
#include "input/BaseGameCursor.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"
#include "ui/tutor/BaseTutor.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// The unbroken run is looked at this many frames into a phase, once its start has settled
// (tools grown in, views made live); a relaunch this many frames after the start tap.
constexpr int kFramesIntoPhase = 60;
constexpr int kFramesAfterTap = 10;
// A job stopped this far in is stopped "in the middle".
constexpr int kMidJobFrames = 90;
constexpr double kStreetSeconds = testing_support::kStreetRunSeconds;
constexpr int kPlotsInStreet = 3;
// A player looks at the start panel this long before tapping it.
constexpr float kReactionSeconds = 0.6f;

// The object's names from the root, each with its place among its siblings: two views of
// one name under a plot are told apart.
std::string PathOf(const engine::GameObject& object) {
    std::string path;
    for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        std::string step = at->GetGameObject().Name();
        if (const engine::Transform* parent = at->Parent()) {
            const auto& siblings = parent->Children();
            step += "#" + std::to_string(std::find(siblings.begin(), siblings.end(), at) -
                                         siblings.begin());
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

// What the player sees of the job in front of them.
struct Seen {
    std::string phase;
    std::string camera;
    // The tools following the finger, and the hints at work for the job (shown or not: when
    // they show depends on the player's touches).
    std::vector<std::string> tools;
    std::vector<std::string> hints;
    bool operator==(const Seen&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seen, phase, camera, tools, hints)

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    out << "phase " << seen.phase << ", camera " << seen.camera << ", tools [";
    for (const std::string& tool : seen.tools)
        out << tool << " ";
    out << "], hints [";
    for (const std::string& hint : seen.hints)
        out << hint << " ";
    return out << "]";
}

void HintsUnder(const engine::Transform& at, std::vector<std::string>& hints) {
    for (const auto& component : at.GetGameObject().Components()) {
        const auto* tutor = dynamic_cast<const BaseTutor*>(component.get());
        if (tutor != nullptr && tutor->IsActiveAndEnabled())
            hints.push_back(PathOf(tutor->GetGameObject()));
    }
    for (const engine::Transform* child : at.Children())
        HintsUnder(*child, hints);
}

Seen Look(const engine::Engine& engine) {
    Seen seen;
    if (const BuildPhase* phase = DeepestLivePhase()) seen.phase = PathOf(phase->GetGameObject());
    const CameraManager* cameras = CameraManager::Instance();
    if (const engine::VirtualCamera* live = cameras != nullptr ? cameras->Camera() : nullptr)
        seen.camera = PathOf(live->GetGameObject());
    for (const BaseGameCursor* cursor : engine.FindObjectsOfType<BaseGameCursor>()) {
        if (cursor->Handling()) seen.tools.push_back(PathOf(cursor->GetGameObject()));
    }
    std::sort(seen.tools.begin(), seen.tools.end());
    for (BuildPhase* phase = LiveTopPhase(); IsLivePhase(phase);
         phase = phase->CurrentNodePhase()) {
        HintsUnder(phase->GetTransform(), seen.hints);
    }
    // A sub-phase's object lies under its parent's: its hints are found from both.
    std::sort(seen.hints.begin(), seen.hints.end());
    seen.hints.erase(std::unique(seen.hints.begin(), seen.hints.end()), seen.hints.end());
    return seen;
}

// Hears the plots' ends, so the unbroken run stops once the street is built.
class PlotEnds : public engine::Component {
public:
    void OnEnable() override {
        MyUtilites::EventManager::StartListening("ON_END_BUILD_MANAGER",
                                                 MyUtilites::Listen(this, &PlotEnds::OnEnd));
    }
    void OnDisable() override {
        MyUtilites::EventManager::StopListening("ON_END_BUILD_MANAGER",
                                                MyUtilites::Listen(this, &PlotEnds::OnEnd));
    }
    void OnEnd(const MyUtilites::Payload&) { ++ends; }
    int ends = 0;
};

// A copy of a running game's data directory as a killed game would leave it, its pending
// writes in the store.
void CopyDataDir(const fs::path& from, const fs::path& to) {
    platform::Settings().Flush();
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() == platform::DataDirectoryLock::kFileName) continue;
        fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
    }
}

// Each phase id and plot: never finished more often than started, at any point of a run.
void ExpectNoPhaseFinishedBeforeStarted(const fs::path& trace, const std::string& run) {
    std::map<std::string, int> open;
    for (const nlohmann::json& line : testing_support::ReadTrace(trace)) {
        const std::string name = line.value("analytics", "");
        if (name != "phase_started" && name != "phase_finished") continue;
        const std::string key = line["params"].value("phase_id", "") + "@" +
                                std::to_string(line["params"].value("level", -1));
        open[key] += name == "phase_started" ? 1 : -1;
        EXPECT_GE(open[key], 0) << run << ": " << key << " finished before it started";
    }
}

class ResumeSweepTest : public ::testing::Test {
protected:
    struct Stop {
        std::string label;
        fs::path dataDir;
    };

    // The unbroken run: what is seen a few frames into each leaf phase, and the data
    // directory copied at each phase boundary and in the middle of each job.
    static void SetUpTestSuite() {
        dir = std::make_unique<testing_support::TempDir>();
        unbrokenTrace = dir->Path() / "unbroken.jsonl";
        const fs::path record = dir->Path() / "unbroken.json";
        if (!RunApart([&] { PlayUnbroken(record); })) return;
        std::ifstream in(record);
        const nlohmann::json kept = nlohmann::json::parse(in);
        unbroken = kept.at("seen").get<std::map<std::string, Seen>>();
        for (const nlohmann::json& stop : kept.at("stops"))
            stops.push_back({stop.at("label"), stop.at("dataDir").get<std::string>()});
        streetBuilt = kept.at("built");
    }

    static void PlayUnbroken(const fs::path& record) {
        app::PlayOptions options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir->Path() / "unbroken";
        options.traceFile = unbrokenTrace;
        bool built = false;
        {
            app::PlayRun run(options);
            engine::Engine& engine = run.GetEngine();
            PlotEnds* ends = nullptr;
            const BuildPhase* leaf = nullptr;
            int frames = 0;
            while (engine.GetTime().TimeSinceStart() < kStreetSeconds &&
                   (ends == nullptr || ends->ends < kPlotsInStreet)) {
                engine.Step(kFrame);
                if (ends == nullptr && engine.FindObject("EventManager") != nullptr) {
                    engine::GameObject& listener = engine.CreateObject("Plot Ends");
                    engine.DontDestroyOnLoad(listener);
                    ends = &listener.AddComponent<PlotEnds>();
                }
                const BuildPhase* live = DeepestLivePhase();
                if (live != leaf) {
                    leaf = live;
                    frames = 0;
                    if (leaf != nullptr)
                        Keep("start of " + PathOf(leaf->GetGameObject()), options.dataDir);
                    continue;
                }
                if (leaf == nullptr) continue;
                ++frames;
                const std::string name = PathOf(leaf->GetGameObject());
                if (frames == kFramesIntoPhase) unbroken.emplace(name, Look(engine));
                if (frames == kMidJobFrames) Keep("middle of " + name, options.dataDir);
            }
            built = ends != nullptr && ends->ends >= kPlotsInStreet;
        }
        nlohmann::json kept{
            {"seen", unbroken}, {"built", built}, {"stops", nlohmann::json::array()}};
        for (const Stop& stop : stops)
            kept["stops"].push_back({{"label", stop.label}, {"dataDir", stop.dataDir.string()}});
        std::ofstream(record) << kept.dump();
    }

    static void TearDownTestSuite() { dir.reset(); }

    static void Keep(const std::string& label, const fs::path& dataDir) {
        const fs::path copy = dir->Path() / ("stop" + std::to_string(stops.size()));
        CopyDataDir(dataDir, copy);
        stops.push_back({label, copy});
    }

    // The game started again on a stop's copy: the start panel tapped once it shows, and what
    // is seen a few frames after.
    static std::optional<Seen> Relaunch(const Stop& stop, const fs::path& trace) {
        app::PlayOptions options;
        options.headless = true;
        options.dataDir = stop.dataDir;
        options.traceFile = trace;
        app::PlayRun run(options);
        engine::Engine& engine = run.GetEngine();
        // How long the phase now live has been.
        const BuildPhase* leaf = nullptr;
        int framesLive = 0;
        const auto play = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                engine.Step(kFrame);
                const BuildPhase* live = DeepestLivePhase();
                framesLive = live == leaf ? framesLive + 1 : 0;
                leaf = live;
            }
        };
        const auto startButton = [&]() -> engine::Button* {
            engine::Button* button = engine.Interface().FindButton(content::kTapToStartButton);
            return button != nullptr && button->IsActiveAndEnabled() && button->Interactable()
                       ? button
                       : nullptr;
        };
        while (engine.GetTime().TimeSinceStart() < 20.0 && startButton() == nullptr)
            play(1);
        if (startButton() == nullptr) return std::nullopt;
        play(static_cast<int>(kReactionSeconds / kFrame));
        const glm::vec2 at = startButton()->ScreenRect().Center();
        engine.GetInput().QueuePointerDown(at);
        play(1);
        engine.GetInput().QueuePointerUp(at);
        play(kFramesAfterTap);
        // A phase started as the plot showed is looked at no earlier into it than the
        // unbroken run's.
        play(std::max(kFramesIntoPhase - framesLive, 0));
        return Look(engine);
    }

    // Runs `play` in a process of its own, as every run of the game is: the SDK keeps
    // process-wide state and threads, which a second game in the same process would meet.
    static bool RunApart(const std::function<void()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            play();
            std::_Exit(0);  // the test framework's exit handlers belong to the parent
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static std::optional<Seen> RelaunchApart(const Stop& stop, const fs::path& trace) {
        const fs::path seenFile = trace.string() + ".seen.json";
        const bool ran = RunApart([&] {
            if (const std::optional<Seen> seen = Relaunch(stop, trace))
                std::ofstream(seenFile) << nlohmann::json(*seen).dump();
        });
        if (!ran || !fs::exists(seenFile)) return std::nullopt;
        std::ifstream in(seenFile);
        return nlohmann::json::parse(in).get<Seen>();
    }

    static inline std::unique_ptr<testing_support::TempDir> dir;
    static inline std::map<std::string, Seen> unbroken;
    static inline std::vector<Stop> stops;
    static inline fs::path unbrokenTrace;
    static inline bool streetBuilt = false;
};

TEST_F(ResumeSweepTest, EveryRelaunchShowsWhatTheUnbrokenRunShowedInTheSamePhase) {
    ASSERT_TRUE(streetBuilt) << "the built-in player did not build the street in time";
    ExpectNoPhaseFinishedBeforeStarted(unbrokenTrace, "the unbroken run");
    int compared = 0;
    bool terraceResumed = false;
    // The view the unbroken run showed in the sibling of `phase` called `name`.
    const auto siblingView = [](const std::string& phase, const std::string& name) {
        const std::string prefix = phase.substr(0, phase.rfind('/') + 1) + name + "#";
        for (const auto& [other, seen] : unbroken) {
            if (other.starts_with(prefix)) return seen.camera;
        }
        return std::string();
    };
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE("relaunched at the " + stop.label);
        const fs::path trace = dir->Path() / ("relaunch" + std::to_string(i) + ".jsonl");
        const std::optional<Seen> seen = RelaunchApart(stop, trace);
        ASSERT_TRUE(seen.has_value()) << "the relaunch failed, or its start panel never showed";
        ExpectNoPhaseFinishedBeforeStarted(trace, stop.label);
        fs::remove_all(stop.dataDir);
        if (seen->phase.empty()) continue;  // the plot was done: the next one shows
        const auto reference = unbroken.find(seen->phase);
        ASSERT_NE(reference, unbroken.end())
            << "resumed at a phase the unbroken run never showed: " << *seen;
        EXPECT_EQ(*seen, reference->second);
        ++compared;
        // Paving resumed after the path is the terrace, in the terrace's view.
        if (stop.label.starts_with("start of") &&
            stop.label.find("/Terrace#") != std::string::npos) {
            terraceResumed = true;
            EXPECT_EQ("start of " + seen->phase, stop.label);
            EXPECT_NE(seen->camera, siblingView(seen->phase, "Path")) << *seen;
        }
    }
    EXPECT_GE(compared, 3 * kPlotsInStreet * 5) << "too few relaunches compared";
    EXPECT_TRUE(terraceResumed) << "no relaunch at the terrace";
}

}  // namespace
