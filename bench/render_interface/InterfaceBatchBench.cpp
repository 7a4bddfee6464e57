/*
 * Times how long an interface batch takes to turn a canvas of images or of text labels into
 * vertices; nothing is drawn. The fixture builds the element tree once, outside the timed loop,
 * and each iteration then builds the same batch again from that unchanged tree. Images and labels
 * are timed apart, so their costs per element can be compared.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/interface/FontFile.h"
#include "platform/render/interface/GlyphAtlas.h"
#include "platform/render/interface/InterfaceBatch.h"

namespace {

// A phone-sized canvas with a grid of elements, each an image or a label.
struct Interface {
    // The batch is constructed from the atlas, so atlas has to stay declared before batch: members
    // are initialised in declaration order.
    explicit Interface(int elements, bool labels)
        : atlas(render::LoadInterfaceFont()), batch(atlas) {
        auto& canvas = engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
        for (int i = 0; i < elements; ++i) {
            engine::GameObject& object = engine.CreateObject("e", &canvas.GetTransform());
            auto& rect = object.AddComponent<engine::RectTransform>();
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            // Ten columns 100 apart and twenty rows 110 apart, then back to the first row. Element
            // 237 gets column 7 and row 23 % 20 = 3, so (750, 390); from 200 on, elements share
            // places with earlier ones.
            rect.SetAnchoredPosition({static_cast<float>(i % 10) * 100.0f + 50.0f,
                                      static_cast<float>(i / 10 % 20) * 110.0f + 60.0f});
            rect.SetSizeDelta({90, 90});
            if (labels) {
                auto& text = object.AddComponent<engine::Text>();
                text.SetText("LEVEL: " + std::to_string(i));
                text.SetFontSize(40.0f);
            } else {
                object.AddComponent<engine::Image>().SetSprite(i % 2 == 0 ? "rounded" : "pill");
            }
        }
    }

    engine::Engine engine;
    render::GlyphAtlas atlas;
    render::InterfaceBatch batch;
};

void BuildImages(benchmark::State& state) {
    Interface ui(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        ui.batch.Build(ui.engine.Interface());
        benchmark::DoNotOptimize(ui.batch.Vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildImages)->Arg(50)->Arg(200)->Arg(1000);

void BuildLabels(benchmark::State& state) {
    Interface ui(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        ui.batch.Build(ui.engine.Interface());
        benchmark::DoNotOptimize(ui.batch.Vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildLabels)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
