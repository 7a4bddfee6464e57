// Writes the sound bank: a C++ source holding every clip of SoundRecipes.cpp as 16-bit
// samples, which the build compiles into the game. Usage: make_sound_bank OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <string>

#include "content/sounds/SoundRecipes.h"

namespace {

constexpr int kSamplesPerLine = 24;

// Both the array and its row in the table get their name here, so they always agree. The recipe's
// name must therefore be fit for a C++ identifier.
std::string ArrayName(const content::sounds::SoundRecipe& recipe) {
    return std::string("k") + recipe.name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sound_bank OUTPUT.cpp\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Made by make_sound_bank from content/sounds/SoundRecipes.cpp; not to be edited.\n"
        << "#include \"content/sounds/SoundClips.h\"\n\n"
        << "namespace content::sounds {\nnamespace {\n\n";
    for (const content::sounds::SoundRecipe& recipe : content::sounds::SoundRecipes()) {
        const std::vector<int16_t> pcm =
            content::sounds::synth::ToPcm16(recipe.make(recipe.sampleRate));
        out << "constexpr int16_t " << ArrayName(recipe) << "[] = {";
        for (std::size_t i = 0; i < pcm.size(); ++i)
            out << (i % kSamplesPerLine == 0 ? "\n" : "") << pcm[i] << ',';
        out << "\n};\n\n";
    }
    // Rows follow the order of the recipes, while the written ClipData indexes them by the enum's
    // value: Drill is 2 and reads the third row. The recipes must keep the order of SoundClip.
    out << "constexpr SoundClipData kClips[] = {\n";
    for (const content::sounds::SoundRecipe& recipe : content::sounds::SoundRecipes()) {
        out << "    {\"" << recipe.name << "\", " << recipe.sampleRate << ", " << ArrayName(recipe)
            << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
        << "SoundClipData ClipData(SoundClip clip) {\n"
        << "    return kClips[static_cast<int>(clip)];\n}\n\n"
        << "}  // namespace content::sounds\n";
    // Closing flushes what is still buffered, so a failed last write shows in the stream's state
    // too. A file that could not be opened also ends here with 1.
    out.close();
    return out ? 0 : 1;
}
