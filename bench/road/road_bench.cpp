#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/core/battle_core.h"
#include "core/settings/names.h"
#include "engine/render/texture.h"
#include "play/fixture/parade.h"
#include "play/fixture/running_game.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace plinth {
namespace {

using WallClock = std::chrono::steady_clock;

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

double Percentile99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * 99 / 100);
}

/// The times of frames, taken apart where the engine hands its passes to the device.
struct FrameTimes {
    void Play(RunningGame& game) {
        engine::Window& window = game.TheWindow();
        const auto start = WallClock::now();
        game.Frames();
        const auto passes = renderer.ComposeScreen(game.TheStage().Root(), window.PixelSize(), window.SheetDetail());
        beforeDrawing.push_back(MillisecondsSince(start));

        window.Draw(passes);
        window.WaitForDrawing();
        whole.push_back(MillisecondsSince(start));
    }

    engine::Renderer renderer;
    std::vector<double> beforeDrawing;
    std::vector<double> whole;
};

/// Ten troops against ten under a held finger, from the tap to the decision, once on each battlefield.
void BattleFrames(benchmark::State& state) {
    const LogCapture quiet;
    const TemporaryFolder folder;
    RunningGame game(TestOptions(folder.Path()));
    game.WaitForScene(SceneName::Home);

    FrameTimes arriving;
    FrameTimes fighting;
    int lateDecodings = 0;
    for (int theme = 1; [[maybe_unused]] auto pass : state) {
        LaunchParade(theme++);
        game.WaitForScene(SceneName::Road);
        const int decodingsAtStart = engine::Texture::DecodingsBegun();
        while (!game.Sees("PromptPanel")) arriving.Play(game);

        game.TapAt({});
        game.Press({});
        while (BattleCore::Instance().State() == BattleCoreState::Fighting) fighting.Play(game);
        game.Release();
        lateDecodings += engine::Texture::DecodingsBegun() - decodingsAtStart;

        game.Tap("BackButton");
        game.WaitForScene(SceneName::Home);
    }

    state.counters["frames"] = static_cast<double>(fighting.whole.size());
    state.counters["frame_p99_ms"] = Percentile99(fighting.whole);
    state.counters["before_drawing_p99_ms"] = Percentile99(fighting.beforeDrawing);
    state.counters["decoded_late"] = lateDecodings;
    state.SetLabel("target: 16.7 ms and 3 ms at most, and no picture decoded once the round has started");
}
BENCHMARK(BattleFrames)->Iterations(5)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace plinth

BENCHMARK_MAIN();
