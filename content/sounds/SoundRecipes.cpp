#include "content/sounds/SoundRecipes.h"

#include <array>
#include <cmath>

namespace content::sounds {
namespace {

using synth::AddStrike;
using synth::kPi;
using synth::Samples;

// Clips are made at the mixer's rate; the tune, with nothing high in it, at less.
constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 16000;

double Seconds(std::size_t i, int sampleRate) {
    return static_cast<double>(i) / sampleRate;
}

float Sine(double hertz, double t) {
    return static_cast<float>(std::sin(2.0 * kPi * hertz * t));
}

// A stream of water: a wavering hiss with bubbles bursting in it.
Samples Pour(int sr) {
    Samples s = synth::Silence(0.7, sr);
    synth::NoiseBand hiss(11, 400.0, 2500.0, sr);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.3f * hiss.Next() * (0.75f + 0.25f * Sine(6.0, Seconds(i, sr)));
    synth::Noise bubbles(12);
    for (double t = 0.0; t < 0.64; t += 0.02 + 0.04 * bubbles.Unit()) {
        AddStrike(s, sr, t, 350.0 + 500.0 * bubbles.Unit(), 900.0 + 700.0 * bubbles.Unit(),
                  0.012 + 0.01 * bubbles.Unit(), 0.35f);
    }
    synth::FadeEdges(s, 0.03, sr);
    synth::Normalize(s, 0.8f);
    return s;
}

// Two shakes of a bag of dry powder: sand rustling all along, swelling with each shake, and
// grains ticking in it. A loop lasts as long as the bag's shake, so the rustle keeps time
// with it.
Samples Shake(int sr) {
    constexpr double kShake = 0.21;
    constexpr double kRustle = 0.18;
    Samples s = synth::Silence(2.0 * kShake, sr);
    synth::NoiseBand sand(21, 1500.0, 9000.0, sr);
    synth::Noise grains(22);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double phase = std::fmod(Seconds(i, sr), kShake) / kRustle;
        const double swell = phase < 1.0 ? std::pow(std::sin(kPi * phase), 2.0) : 0.0;
        const double envelope = 0.3 + 0.7 * swell;
        const float grain = grains.Unit() < 0.02 ? grains.Next() : 0.0f;
        s[i] = static_cast<float>(envelope) * (0.5f * sand.Next() + 0.5f * grain);
    }
    synth::Normalize(s, 0.7f);
    return s;
}

// A drill's motor: a buzzing hum of 150 Hz and its overtones, the whine of its gears, and
// the throb of the whisk turning 25 times a second. Every part repeats within the second,
// so the loop has no seam.
Samples Drill(int sr) {
    Samples s = synth::Silence(1.0, sr);
    synth::NoiseBand air(31, 200.0, 4000.0, sr);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Seconds(i, sr);
        float hum = 0.0f;
        for (int n = 1; n <= 8; ++n)
            hum += Sine(150.0 * n, t) / static_cast<float>(n);
        const float throb = 1.0f + 0.2f * Sine(25.0, t);
        s[i] = throb * (0.35f * hum + 0.2f * Sine(900.0, t)) + 0.12f * air.Next();
    }
    synth::Normalize(s, 0.7f);
    return s;
}

Samples Click(int sr) {
    Samples s = synth::Silence(0.05, sr);
    AddStrike(s, sr, 0.0, 2200.0, 1800.0, 0.006, 1.0f);
    synth::Noise tick(41);
    for (std::size_t i = 0; i < s.size() && Seconds(i, sr) < 0.002; ++i)
        s[i] += 0.5f * tick.Next();
    synth::FadeEdges(s, 0.001, sr);
    synth::Normalize(s, 0.6f);
    return s;
}

Samples Pop(int sr) {
    Samples s = synth::Silence(0.16, sr);
    AddStrike(s, sr, 0.0, 260.0, 1100.0, 0.035, 1.0f);
    AddStrike(s, sr, 0.005, 520.0, 2200.0, 0.02, 0.3f);
    synth::FadeEdges(s, 0.002, sr);
    synth::Normalize(s, 0.7f);
    return s;
}

// A heavy block set down: a low thud with a dull knock over it.
Samples BrickKnock(int sr) {
    Samples s = synth::Silence(0.2, sr);
    AddStrike(s, sr, 0.0, 170.0, 150.0, 0.04, 1.0f);
    AddStrike(s, sr, 0.0, 430.0, 400.0, 0.025, 0.5f);
    AddStrike(s, sr, 0.0, 1100.0, 1000.0, 0.01, 0.3f);
    synth::Noise grit(61);
    synth::OnePole dull(1500.0, sr);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 0.6f * dull.LowPass(grit.Next()) *
                static_cast<float>(std::exp(-Seconds(i, sr) / 0.008));
    synth::FadeEdges(s, 0.001, sr);
    synth::Normalize(s, 0.9f);
    return s;
}

// Steel dragged through wet mortar: a scrape that swells and fades.
Samples KnifeScoop(int sr) {
    constexpr double kLength = 0.3;
    Samples s = synth::Silence(kLength, sr);
    synth::NoiseBand scrape(71, 800.0, 5000.0, sr);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Seconds(i, sr);
        const auto swell = static_cast<float>(std::sin(kPi * t / kLength));
        s[i] = swell * (0.6f + 0.4f * Sine(30.0, t)) * scrape.Next();
    }
    synth::Normalize(s, 0.6f);
    return s;
}

// A wet dab falling: a drop in pitch with a soft splat.
Samples MortarPlop(int sr) {
    Samples s = synth::Silence(0.22, sr);
    AddStrike(s, sr, 0.0, 160.0, 55.0, 0.05, 1.0f);
    synth::Noise splat(81);
    synth::OnePole soft(600.0, sr);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 0.5f * soft.LowPass(splat.Next()) *
                static_cast<float>(std::exp(-Seconds(i, sr) / 0.03));
    synth::FadeEdges(s, 0.002, sr);
    synth::Normalize(s, 0.8f);
    return s;
}

// Mortar spread flat: a soft scraping that comes and goes twice a loop.
Samples Smear(int sr) {
    Samples s = synth::Silence(0.8, sr);
    synth::NoiseBand spread(91, 300.0, 2500.0, sr);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = (0.6f + 0.4f * Sine(2.5, Seconds(i, sr))) * spread.Next();
    synth::Normalize(s, 0.5f);
    return s;
}

// A steel blade set down: a short ring of a few inharmonic partials.
Samples KnifeClink(int sr) {
    Samples s = synth::Silence(0.35, sr);
    AddStrike(s, sr, 0.0, 1850.0, 1850.0, 0.08, 1.0f);
    AddStrike(s, sr, 0.0, 2710.0, 2710.0, 0.06, 0.6f);
    AddStrike(s, sr, 0.0, 4130.0, 4130.0, 0.04, 0.4f);
    AddStrike(s, sr, 0.0, 5900.0, 5900.0, 0.02, 0.2f);
    synth::FadeEdges(s, 0.001, sr);
    synth::Normalize(s, 0.6f);
    return s;
}

// The house is done: a chime climbing C, E, G, C to a chord, under crackling confetti.
Samples Confetti(int sr) {
    Samples s = synth::Silence(1.3, sr);
    constexpr std::array<double, 4> kNotes = {523.25, 659.25, 783.99, 1046.5};
    for (std::size_t n = 0; n < kNotes.size(); ++n) {
        const double at = 0.12 * static_cast<double>(n);
        AddStrike(s, sr, at, kNotes[n], kNotes[n], 0.25, 0.6f);
        AddStrike(s, sr, at, 2.0 * kNotes[n], 2.0 * kNotes[n], 0.12, 0.2f);
        AddStrike(s, sr, 0.48, kNotes[n], kNotes[n], 0.4, 0.35f);
    }
    synth::Noise crackle(101);
    for (int i = 0; i < 60; ++i) {
        const double at = 0.45 + 0.8 * crackle.Unit();
        const double pitch = 3000.0 + 3000.0 * crackle.Unit();
        AddStrike(s, sr, at, pitch, pitch, 0.004, 0.25f);
    }
    synth::FadeEdges(s, 0.002, sr);
    synth::Normalize(s, 0.8f);
    return s;
}

// A light tune of four bars, C, A minor, F and G: soft chords, a plucked bass on every beat
// and a plucked figure over it. Each chord swells and fades within its bar, so the loop has
// no seam.
Samples Music(int sr) {
    constexpr double kBeat = 0.5;
    constexpr double kBar = 4.0 * kBeat;
    constexpr std::array<std::array<double, 3>, 4> kChords = {{
        {261.63, 329.63, 392.00},  // C
        {220.00, 261.63, 329.63},  // A minor
        {174.61, 220.00, 261.63},  // F
        {196.00, 246.94, 293.66},  // G
    }};
    constexpr std::array<int, 4> kFigure = {0, 1, 2, 1};
    Samples s = synth::Silence(kBar * kChords.size(), sr);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Seconds(i, sr);
        const auto bar = static_cast<std::size_t>(t / kBar);
        const double swell = std::sin(kPi * std::fmod(t, kBar) / kBar);
        float pad = 0.0f;
        for (const double note : kChords[bar])
            pad += Sine(note, t) + 0.3f * Sine(2.0 * note, t);
        s[i] = 0.12f * static_cast<float>(swell) * pad;
    }
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        for (std::size_t beat = 0; beat < 4; ++beat) {
            const double at = kBar * static_cast<double>(bar) + kBeat * static_cast<double>(beat);
            const double root = kChords[bar][0];
            AddStrike(s, sr, at, root / 2.0, root / 2.0, 0.25, 0.5f);
            const double tone = 2.0 * kChords[bar][static_cast<std::size_t>(kFigure[beat])];
            AddStrike(s, sr, at + kBeat / 2.0, tone, tone, 0.15, 0.3f);
        }
    }
    synth::Normalize(s, 0.5f);
    return s;
}

constexpr std::array<SoundRecipe, kSoundClipCount> kRecipes = {{
    {SoundClip::Pour, "Pour", kEffectRate, &Pour},
    {SoundClip::Shake, "Shake", kEffectRate, &Shake},
    {SoundClip::Drill, "Drill", kEffectRate, &Drill},
    {SoundClip::Click, "Click", kEffectRate, &Click},
    {SoundClip::Pop, "Pop", kEffectRate, &Pop},
    {SoundClip::BrickKnock, "BrickKnock", kEffectRate, &BrickKnock},
    {SoundClip::KnifeScoop, "KnifeScoop", kEffectRate, &KnifeScoop},
    {SoundClip::MortarPlop, "MortarPlop", kEffectRate, &MortarPlop},
    {SoundClip::Smear, "Smear", kEffectRate, &Smear},
    {SoundClip::KnifeClink, "KnifeClink", kEffectRate, &KnifeClink},
    {SoundClip::Confetti, "Confetti", kEffectRate, &Confetti},
    {SoundClip::Music, "Music", kMusicRate, &Music},
}};

}  // namespace

std::span<const SoundRecipe> SoundRecipes() {
    return kRecipes;
}

}  // namespace content::sounds
