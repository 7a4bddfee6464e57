#pragma once

#include <string>
#include <string_view>

namespace content {

// Buttons of the interface by object name, for the built-in player and the screen tests.
inline constexpr std::string_view kTapToStartButton = "TapToStartButton";
inline constexpr std::string_view kNextLevelButton = "NextLevelButton";
inline constexpr std::string_view kTryAgainButton = "TryAgainButton";

// The selection menu's option buttons are this prefix followed by their index from 0.
inline constexpr std::string_view kSelectMenuOptionButton = "SelectMenuOption";
inline constexpr int kSelectMenuOptionCount = 6;
inline std::string SelectMenuOptionButton(int index) {
    return std::string(kSelectMenuOptionButton) + std::to_string(index);
}
inline constexpr std::string_view kPopupOfferButton = "PopupOfferButton";
inline constexpr std::string_view kPopupCloseButton = "PopupCloseButton";

}  // namespace content
