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

// The settings on the start panel.
inline constexpr std::string_view kSettingsButton = "SettingsButton";
inline constexpr std::string_view kSoundSettingButton = "SoundSettingButton";
inline constexpr std::string_view kVibroSettingButton = "VibroSettingButton";

// The debug tools (--debug only): the button that opens the panel, and the panel's buttons.
inline constexpr std::string_view kDebugButton = "DebugButton";
inline constexpr std::string_view kDebugPanel = "DebugPanel";
inline constexpr std::string_view kDebugCloseButton = "DebugClose";
inline constexpr std::string_view kDebugTrowelButton = "DebugTrowel";
inline constexpr std::string_view kDebugSkipPhaseButton = "DebugSkipPhase";
inline constexpr std::string_view kDebugClearStoreButton = "DebugClearStore";
inline constexpr std::string_view kDebugConfirmBox = "DebugConfirm";
inline constexpr std::string_view kDebugConfirmClearButton = "DebugConfirmClear";
inline constexpr std::string_view kDebugConfirmCancelButton = "DebugConfirmCancel";
inline constexpr std::string_view kDebugCrashButton = "DebugCrash";
// The plot buttons are this prefix followed by the plot's index from 0.
inline constexpr std::string_view kDebugPlotButton = "DebugPlot";
inline std::string DebugPlotButton(int plot) {
    return std::string(kDebugPlotButton) + std::to_string(plot);
}
// The testers' sound panel, opened from the debug panel.
inline constexpr std::string_view kSoundTestToggleButton = "SoundTestToggleButton";
inline constexpr std::string_view kSoundTestPanel = "SoundTestPanel";
inline constexpr std::string_view kSoundTestCloseButton = "SoundTestClose";
inline constexpr std::string_view kSoundTestEventButton = "SoundTestEvent";
inline constexpr std::string_view kSoundTestListCloser = "SoundTestListCloser";
inline constexpr std::string_view kSoundTestPlayButton = "SoundTestPlay";
inline constexpr std::string_view kSoundTestStopButton = "SoundTestStop";

// The close button of a full-screen ad, and the answers of the tracking-consent prompt.
inline constexpr std::string_view kAdCloseButton = "AdCloseButton";
inline constexpr std::string_view kConsentAllowButton = "ConsentAllowButton";
inline constexpr std::string_view kConsentDenyButton = "ConsentDenyButton";

}  // namespace content
