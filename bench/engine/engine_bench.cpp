/*
 * Times the engine on a crowd of tweened sprites and changing texts, first only as far as
 * composing the passes, then with the drawing, and times the layout of a Chinese tip with and
 * without words to keep whole. Both crowd benchmarks build their scene before the timed loop and
 * advance it in every pass.
 */
#include <benchmark/benchmark.h>

#include "base/text.h"
#include "driver/driver.h"
#include "driver/sample_assets.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/random.h"
#include "engine/tween/animate.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "targets.h"

namespace plinth::engine {
namespace {

// Factors from -0.5 to 0.5 on each axis spread the points over one screen's size, centred on zero.
Vec2 Anywhere() { return kScreenSize * Vec2{Random::Between(-0.5f, 0.5f), Random::Between(-0.5f, 0.5f)}; }

/// 2,000 sprites that move, turn and fade by tweens at all depths, and 100 outlined texts that count.
struct Crowd {
    Crowd() {
        assets.sources = {{"Sprite", "{scale: 60, SpriteView: {sprite: Quarters}}"},
                          {"Label", R"(Text: {size: 46, outline: "#1d1a30", order: 1})"}};
        for (int i = 0; i < 2000; ++i) {
            Node& node = driver.TheStage().Spawn("Sprite");
            node.position = Anywhere();
            node.depth = node.position.y;
            Animate::Move(node, Anywhere(), Random::Between(1.0f, 3.0f), Ease::InOutSine).Forever(Lap::Bounce);
            Animate::Turn(node, 360, 2).Forever();
            Animate::Fade(node.Get<SpriteView>(), 0.5f, 1).Forever(Lap::Bounce);
        }
        for (int i = 0; i < 100; ++i) {
            Node& node = driver.TheStage().Spawn("Label");
            node.position = Anywhere();
            texts.push_back(&node.Get<Text>());
        }
    }

    void Advance() {
        for (Text* text : texts) text->SetText(Random::Between(0, 10000));
        driver.Frames();
    }

    SampleAssets assets;
    // Declared after the assets because it is built from them; the constructor's body then fills
    // in the sources before the first Spawn.
    Driver driver{assets};
    std::vector<Text*> texts;
};

void CrowdFrameBeforeSubmitting(benchmark::State& state) {
    Crowd crowd;
    Renderer renderer;
    for (auto _ : state) {
        crowd.Advance();
        benchmark::DoNotOptimize(renderer.ComposeScreen(crowd.driver.TheStage().Root(), {576, 1024}, Detail::Half));
    }
    targets::AtMost(targets::kTime, 2);
    state.SetLabel("target: 2 ms or less");
}
BENCHMARK(CrowdFrameBeforeSubmitting)->Unit(benchmark::kMillisecond);

/// The same with the drawing.
void CrowdFrameDrawn(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.Advance();
        crowd.driver.TheEngine().Draw();
        crowd.driver.TheWindow().WaitForDrawing();
    }
}
// Wall time, since processor time would leave out what is spent waiting for the drawing.
BENCHMARK(CrowdFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A tip of the loading screen in a box eight characters wide, given as many words to keep whole as the argument.
/// Of the words, a few stand in the tip and the rest begin with its characters.
void ChineseTipLaidOut(benchmark::State& state) {
    constexpr std::string_view kTip = "输给守关者没有任何损失。研究他的阵型，再来一次。";
    std::vector<std::string> words = {"守关者", "阵型", "损失"};
    // Starts from three words, so an argument of 300 adds 297, going round the tip's 24 characters
    // more than twelve times; an argument of 0 adds none.
    for (std::string_view rest = kTip; words.size() < static_cast<std::size_t>(state.range(0));) {
        std::string_view first = rest;
        TakeCodePoint(rest);
        // The bytes taken from the rest are the first character, three for a Chinese one. The
        // count at the end keeps the words distinct: "输天梯3", then "给天梯4".
        words.push_back(std::string(first.substr(0, first.size() - rest.size())) + "天梯" +
                        std::to_string(words.size()));
        if (rest.empty()) rest = kTip;
    }
    // The views point into the words, so the list must not change from here on.
    std::vector<std::string_view> views(words.begin(), words.end());
    if (state.range(0) > 0) TextLayout::KeepWhole(views);

    Fonts fonts;
    const TextFormat format{.size = 36, .wrap = true};
    // Eight characters of size 36 take 288 of the 290 across; a ninth would need 324.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Of(kTip, format, {{}, {290, 200}}, fonts));
    // The words are set on the class, not on one layout, so they are cleared lest they carry over
    // into a later run.
    TextLayout::KeepWhole({});
}
BENCHMARK(ChineseTipLaidOut)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plinth::engine

PLINTH_BENCHMARK_MAIN();
