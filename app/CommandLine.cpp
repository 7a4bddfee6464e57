#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/device/Application.h"

namespace app {
namespace {

// Keeps a reference to the caller's vector, which must outlive the reader. Next does no bounds
// check, so callers ask Done first.
class ArgReader {
public:
    explicit ArgReader(const std::vector<std::string>& args) : _args(args) {}
    bool Done() const { return _next >= _args.size(); }
    const std::string& Next() { return _args[_next++]; }
    // The next argument is taken as the value whatever it looks like, even if it starts with
    // dashes. Only the end of the list counts as a missing value.
    const std::string& ValueOf(const std::string& option) {
        if (Done()) throw UsageError(option + " needs a value");
        return Next();
    }

private:
    const std::vector<std::string>& _args;
    size_t _next = 0;
};

// The number the whole of `text` spells, or none.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "10s" parses as 10 without an error but stops before the "s", while a
    // number too large for the type reports an error. An empty text, a leading space or a leading
    // plus sign is refused too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

double ParseSeconds(const std::string& option, const std::string& text) {
    const std::optional<double> value = ParseNumber<double>(text);
    // from_chars reads "inf" and "nan" as valid doubles, so finiteness is tested separately; a NaN
    // would also slip past the comparison with zero.
    if (!value || !std::isfinite(*value) || *value < 0.0) {
        throw UsageError(option + " takes a number of seconds (0 or more), not \"" + text + "\"");
    }
    return *value;
}

// `--at S[,S...]`: one or more times, each later than the one before.
std::vector<double> ParseShotTimes(const std::string& text) {
    std::vector<double> times;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        times.push_back(ParseSeconds("--at", text.substr(from, comma - from)));
        if (times.size() > 1 && times.back() <= times[times.size() - 2]) {
            throw UsageError("--at takes its times in rising order, not \"" + text + "\"");
        }
        if (comma == std::string::npos) return times;
        from = comma + 1;
    }
}

int ParseChoice(const std::string& text) {
    const std::optional<int> value = ParseNumber<int>(text);
    if (!value || *value < 0) {
        throw UsageError("--autoplay-choice takes an option number (0 or more), not \"" + text +
                         "\"");
    }
    return *value;
}

// For an unsigned type from_chars accepts no minus sign, so "-1" is refused here rather than
// wrapped to a huge seed.
uint64_t ParseSeed(const std::string& text) {
    const std::optional<uint64_t> value = ParseNumber<uint64_t>(text);
    if (!value) throw UsageError("--seed takes a whole number, not \"" + text + "\"");
    return *value;
}

// "WxH": a width and a height in pixels, each from 1 to 8192.
glm::ivec2 ParseWindowSize(const std::string& text) {
    constexpr int kLargest = 8192;
    const std::size_t x = text.find('x');
    const std::optional<int> width =
        x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(0, x));
    const std::optional<int> height =
        x == std::string::npos ? std::nullopt : ParseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) {
        throw UsageError("--window-size takes WIDTHxHEIGHT in pixels (1 to 8192 each), not \"" +
                         text + "\"");
    }
    return {*width, *height};
}

int ParsePlot(const std::string& text) {
    const std::optional<int> value = ParseNumber<int>(text);
    if (!value) throw UsageError("--plot takes a plot number (0: the first), not \"" + text + "\"");
    return *value;
}

// The data directory of a tool command, its only option.
std::filesystem::path ParseDataDir(ArgReader& reader, const std::string& command) {
    std::filesystem::path dataDir = platform::Application::DefaultDataPath();
    while (!reader.Done()) {
        const std::string& arg = reader.Next();
        if (arg != "--data-dir") throw UsageError("unknown option for " + command + ": " + arg);
        // A repeated `--data-dir` replaces the earlier one; with none given the default path
        // stands.
        dataDir = reader.ValueOf(arg);
    }
    return dataDir;
}

StoreDumpOptions ParseStoreDump(ArgReader& reader) {
    // Done is tested first, so a bare `store` gets the usage error instead of a read past the end.
    if (reader.Done() || reader.Next() != "dump") {
        throw UsageError("the store tool knows one command: store dump --data-dir DIR");
    }
    return {ParseDataDir(reader, "store dump")};
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args) {
    ArgReader reader(args);
    if (!reader.Done() && args.front() == "store") {
        reader.Next();
        return ParseStoreDump(reader);
    }
    if (!reader.Done() && args.front() == "remote-config") {
        reader.Next();
        return RemoteConfigOptions{ParseDataDir(reader, "remote-config")};
    }
    if (!reader.Done() && args.front() == "notifications") {
        reader.Next();
        return NotificationsOptions{ParseDataDir(reader, "notifications")};
    }
    PlayOptions options;
    options.dataDir = platform::Application::DefaultDataPath();
    bool autoplayChoiceGiven = false;
    bool atGiven = false;
    bool dataDirGiven = false;
    std::optional<int> plot;
    std::optional<std::string> phase;
    while (!reader.Done()) {
        const std::string& arg = reader.Next();
        if (arg == "--help" || arg == "-h") return HelpRequest{};
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--data-dir") {
            options.dataDir = reader.ValueOf(arg);
            dataDirGiven = true;
        } else if (arg == "--config") {
            options.configFile = reader.ValueOf(arg);
        } else if (arg == "--seconds") {
            options.seconds = ParseSeconds(arg, reader.ValueOf(arg));
        } else if (arg == "--trace") {
            options.traceFile = reader.ValueOf(arg);
        } else if (arg == "--seed") {
            options.seed = ParseSeed(reader.ValueOf(arg));
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--autoplay-human") {
            options.autoplay = true;
            options.autoplayHuman = true;
        } else if (arg == "--autoplay-choice") {
            options.autoplayChoice = ParseChoice(reader.ValueOf(arg));
            autoplayChoiceGiven = true;
        } else if (arg == "--window-size") {
            options.windowSize = ParseWindowSize(reader.ValueOf(arg));
        } else if (arg == "--screenshot") {
            options.screenshot = reader.ValueOf(arg);
        } else if (arg == "--at") {
            options.screenshotAt = ParseShotTimes(reader.ValueOf(arg));
            atGiven = true;
        } else if (arg == "--frame-stats") {
            options.frameStats = reader.ValueOf(arg);
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--plot") {
            plot = ParsePlot(reader.ValueOf(arg));
        } else if (arg == "--phase") {
            phase = reader.ValueOf(arg);
        } else {
            throw UsageError("unknown option: " + arg);
        }
    }
    if (options.realtime && !options.headless) {
        throw UsageError("--realtime paces a --headless run; the window is always real time");
    }
    if (autoplayChoiceGiven && !options.autoplay) {
        throw UsageError(
            "--autoplay-choice tells --autoplay which option to pick (or "
            "--autoplay-human)");
    }
    if (options.screenshot.has_value() != atGiven) {
        throw UsageError("--screenshot FILE and --at S go together");
    }
    if (options.screenshot && options.headless) {
        throw UsageError("--screenshot needs the window; it does not combine with --headless");
    }
    if (options.screenshot && options.seconds && *options.seconds < options.screenshotAt.back()) {
        throw UsageError("--seconds stops the run before the --at of its screenshot");
    }
    if (plot.has_value() != phase.has_value()) {
        throw UsageError("--plot N and --phase NAME go together");
    }
    if (plot) {
        try {
            options.testScene = TestSceneOptions{.plot = *plot,
                                                 .phase = *phase,
                                                 .store = content::PrepareTestScene(*plot, *phase),
                                                 .temporaryDataDir = !dataDirGiven};
        } catch (const content::TestSceneError& error) {
            throw UsageError(error.what());
        }
        options.debug = true;
    }
    return options;
}

std::filesystem::path ScreenshotFile(const PlayOptions& options, std::size_t shot) {
    const std::filesystem::path& file = *options.screenshot;
    if (options.screenshotAt.size() == 1) return file;
    std::filesystem::path numbered = file;
    numbered.replace_filename(file.stem().string() + "-" + std::to_string(shot + 1) +
                              file.extension().string());
    return numbered;
}

const char* UsageText() {
    return "usage: domvale [--headless [--realtime]] [--data-dir DIR] [--config FILE]\n"
           "               [--seconds S] [--trace FILE] [--seed N] [--verbose]\n"
           "               [(--autoplay | --autoplay-human) [--autoplay-choice N]]\n"
           "               [--window-size WxH]\n"
           "               [--screenshot FILE --at S[,S...]]\n"
           "               [--debug] [--plot N --phase NAME] [--frame-stats FILE]\n"
           "       domvale store dump [--data-dir DIR]\n"
           "       domvale remote-config [--data-dir DIR]\n"
           "       domvale notifications [--data-dir DIR]\n";
}

}  // namespace app
