#include "app/Trace.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace app {
namespace {

// Objects and records are reduced to their type name, and an empty payload becomes null.
nlohmann::json PayloadValue(const MyUtilites::Payload& payload) {
    using Kind = MyUtilites::Payload::Kind;
    switch (payload.GetKind()) {
        case Kind::Number:
            return *payload.Number();
        case Kind::Text:
            return *payload.Text();
        case Kind::Object:
        case Kind::Record:
            return payload.TypeName();
        case Kind::None:
            break;
    }
    return nullptr;
}

}  // namespace

Trace::Trace(const std::filesystem::path& file) : _file(file), _out(file, std::ios::trunc) {
    if (!_out) throw std::runtime_error("cannot write the trace file " + file.string());
}

Trace::~Trace() {
    _out.flush();
}

void Trace::Emission(std::string_view name, const MyUtilites::Payload& payload) {
    nlohmann::ordered_json line;
    line["t"] = _time->TimeSinceStart();
    line["frame"] = _time->FrameCount();
    line["event"] = name;
    line["payload"] = PayloadValue(payload);
    WriteLine(line.dump());
}

void Trace::Analytics(const platform::vendors::AnalyticsReport& report) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : report.params) {
        std::visit([&, &k = key](const auto& v) { params[k] = v; }, value);
    }
    nlohmann::ordered_json line;
    line["t"] = _time->TimeSinceStart();
    line["analytics"] = report.name;
    line["params"] = std::move(params);
    WriteLine(line.dump());
}

void Trace::Vendor(const nlohmann::ordered_json& call) {
    nlohmann::ordered_json line;
    line["t"] = _time->TimeSinceStart();
    for (const auto& [key, value] : call.items())
        line[key] = value;
    WriteLine(line.dump());
}

void Trace::WriteLine(const std::string& line) {
    // Each line goes out whole at once, so a full disk shows at the line it cut.
    _out << line << '\n' << std::flush;
    // Only the first failure is kept, since the stream stays failed and a later errno could name
    // another cause.
    if (!_out && !_failure) {
        _failure = "cannot write the trace file " + _file.string() + ": " + std::strerror(errno);
    }
}

}  // namespace app
