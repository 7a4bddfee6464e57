#pragma once

#include <string_view>
#include <utility>

namespace Constants::Emoji {

// Emoji codes and the text each stands for, in the order replacements walk them.
inline constexpr std::pair<std::string_view, std::string_view> EmojiConvertionPairs[] = {
    {":folded-hands:", "\U0001F64F\U0001F3FB"},
    {":waving-hand:", "\U0001F44B"},
    {":sunglasses:", "\U0001F60E"},
    {":video-game:", "\U0001F3AE"},
    {":thumbs-up:", "\U0001F44D"},
    {":crossed-fingers:", "\U0001F91E"},
    {":ninja:", "\U0001F977"},
    {":ogon-fire:", "\U0001F525"},
    {":crossed-swords:", "\u2694\uFE0F"},
    {":face-with-monocle:", "\U0001F9D0"},
    {":oncoming-fist:", "\U0001F44A"},
    {":smirking-face:", "\U0001F60F"},
    {":flexed-biceps:", "\U0001F4AA"},
    {":zvezdnyj-udar:", "\U0001F929"},
    {":prize:", "\U0001F3C6"},
    {":clapping-hands:", "\U0001F64C"},
    {":star-struck:", "\U0001F929"},
    {":thinking-face:", "\U0001F914"},
    {":SOS-button:", "\U0001F198"},
    {":house-with-garden:", "\U0001F3E1"},
    {":couch-and-lamp:", "\U0001F6CB"},
    {":eyes:", "\U0001F440"},
    {":building-construction:", "\U0001F3D7"},
    {":construction-worker:", "\U0001F477"},
    {":brick:", "\U0001F9F1"},
};

}  // namespace Constants::Emoji
