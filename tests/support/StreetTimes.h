#pragma once

// How long the built-in player takes over the street, in game seconds: every test that plays
// a plot or a whole street for a time takes the time from here, so a job that makes a plot
// longer or shorter changes this file alone. Measured from `--headless --autoplay` traces
// (the end of a plot is its building manager's end; every choice ends within a few seconds
// of the first option's times below).
namespace testing_support {

// The first plot ends, with the first option of every choice.
inline constexpr double kFirstPlotEndSeconds = 127.0;
// The street's third and last plot ends; the next street starts at once.
inline constexpr double kStreetEndSeconds = 383.0;

// A run that sees the first plot built and stops early in the second one's foundation.
inline constexpr int kFirstPlotRunSeconds = static_cast<int>(kFirstPlotEndSeconds) + 18;
// A run that sees the whole street, every job of every plot, and the next street's start,
// with room for slower choices, seeds and ads.
inline constexpr int kStreetRunSeconds = static_cast<int>(kStreetEndSeconds) + 215;
// The same for the built-in player with a person's hands, which is slower at every job.
inline constexpr int kHumanStreetRunSeconds = static_cast<int>(kStreetEndSeconds) + 525;

}  // namespace testing_support
