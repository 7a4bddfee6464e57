#include "debug/MemoryText.h"

#include <optional>
#include <string>

#include "platform/device/ResidentMemory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"

namespace {

constexpr float kEverySeconds = 1.0f;
constexpr uint64_t kMegabyte = 1024 * 1024;

}  // namespace

void MemoryText::Start() {
    Show();
}

void MemoryText::Update() {
    _untilNext -= GetEngine().GetTime().UnscaledDeltaTime();
    if (_untilNext <= 0.0f) Show();
}

void MemoryText::Show() {
    _untilNext = kEverySeconds;
    const std::optional<uint64_t> resident = platform::ResidentBytes();
    if (_text == nullptr || !resident) return;
    _text->SetText("RSS " + std::to_string(*resident / kMegabyte) + " MB");
}
