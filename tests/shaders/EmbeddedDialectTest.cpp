#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ShaderSources.h"
#include "platform/render/interface/InterfaceShader.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

using render::glsl::ProgramSources;

struct NamedProgram {
    std::string name;
    ProgramSources sources;
};

void PrintTo(const NamedProgram& program, std::ostream* out) {
    *out << program.name;
}

// Every program the game compiles, as the renderer and the interface build them.
std::vector<NamedProgram> AllPrograms() {
    namespace glsl = render::glsl;
    std::vector<NamedProgram> programs;
    for (std::string_view define : glsl::kSurfaceDefines) {
        // "#define WATER\n" is the surface "WATER".
        const std::string_view kind = define.substr(8, define.size() - 9);
        programs.push_back({"surface_" + std::string(kind),
                            {glsl::kSurfaceVertex, glsl::kSurfaceFragment, std::string(define)}});
    }
    programs.push_back({"shadow", {glsl::kShadowVertex, glsl::kShadowFragment, ""}});
    programs.push_back({"sky", {glsl::kSkyVertex, glsl::kSkyFragment, ""}});
    programs.push_back({"particle", {glsl::kParticleVertex, glsl::kParticleFragment, ""}});
    programs.push_back({"interface", render::InterfaceProgramSources()});
    return programs;
}

void Write(const std::filesystem::path& path, std::string_view preamble, const std::string& defines,
           std::string_view stage) {
    std::ofstream(path) << preamble << defines << stage;
}

// Compiles both stages with the given first lines and links them, as a driver would.
testing_support::GameRun CompileAndLink(const std::filesystem::path& folder,
                                        const NamedProgram& program, std::string_view preamble) {
    const auto vertex = folder / (program.name + ".vert");
    const auto fragment = folder / (program.name + ".frag");
    Write(vertex, preamble, program.sources.defines, program.sources.vertex);
    Write(fragment, preamble, program.sources.defines, program.sources.fragment);
    return testing_support::RunCommand(std::string(GLSLANG_VALIDATOR) + " -l " + vertex.string() +
                                       " " + fragment.string());
}

// A folder for the stages' files, and the validator, without which the check fails.
class ShaderCheck : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(std::string_view(GLSLANG_VALIDATOR).empty())
            << "glslangValidator was not found when configuring: tools/setup.sh installs "
               "glslang-tools";
    }
    testing_support::TempDir _folder;
};

class EmbeddedDialect : public ShaderCheck, public testing::WithParamInterface<NamedProgram> {};

TEST_P(EmbeddedDialect, CompilesAndLinksAsGlslEs300) {
    const auto run = CompileAndLink(_folder.Path(), GetParam(), render::glsl::kEmbeddedPreamble);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Programs, EmbeddedDialect, testing::ValuesIn(AllPrograms()),
                         [](const auto& program) { return program.param.name; });

// The check has teeth: without the embedded preamble's precision line, ES rules reject a
// fragment shader that uses floats, as a phone's driver would.
TEST_F(ShaderCheck, RejectsAFragmentShaderWithoutFloatPrecision) {
    const NamedProgram sky{"sky", {render::glsl::kSkyVertex, render::glsl::kSkyFragment, ""}};
    const auto run = CompileAndLink(_folder.Path(), sky, "#version 300 es\n");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("precision"), std::string::npos) << run.output;
}

}  // namespace
