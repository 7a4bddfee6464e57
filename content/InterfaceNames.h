#pragma once

#include <string_view>

namespace content {

// Buttons of the interface by object name, for the built-in player and the screen tests.
inline constexpr std::string_view kTapToStartButton = "TapToStartButton";
inline constexpr std::string_view kNextLevelButton = "NextLevelButton";
inline constexpr std::string_view kTryAgainButton = "TryAgainButton";

}  // namespace content
