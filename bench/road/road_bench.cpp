#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bare_sdl.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_object.h"
#include "battle/entities/unit.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "engine/render/texture.h"
#include "frame_figures.h"
#include "play/fixture/parade.h"
#include "play/fixture/running_game.h"
#include "screen/framework/mono_popup_root.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "targets.h"

namespace plinth {
namespace {

using WallClock = std::chrono::steady_clock;

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

/// The times of frames, taken apart where the engine hands its passes to the device.
struct FrameTimes {
    void Play(RunningGame& game) {
        engine::Window& window = game.TheWindow();
        const auto start = WallClock::now();
        const double processorAtStart = bare::ProcessorMilliseconds();
        game.Frames();
        const auto passes = renderer.ComposeScreen(game.TheStage().Root(), window.PixelSize(), window.SheetDetail());
        beforeDrawing.push_back(MillisecondsSince(start));

        window.Draw(passes);
        window.WaitForDrawing();
        whole.push_back(MillisecondsSince(start));
        processor.push_back(bare::ProcessorMilliseconds() - processorAtStart);
    }

    engine::Renderer renderer;
    std::vector<double> beforeDrawing;
    std::vector<double> whole;
    /// Of all threads, the graphics driver's included.
    std::vector<double> processor;
};

/// The processor time of frames under a popup beside that of the fighting that it covers, on average and at the 99th
/// percentile.
void CountUnderPopup(benchmark::State& state, const FrameTimes& fighting, const FrameTimes& underPopup) {
    state.counters["fighting_processor_ms"] = figures::Mean(fighting.processor);
    state.counters["under_popup_processor_ms"] = figures::Mean(underPopup.processor);
    state.counters["popup_to_fighting"] = figures::Mean(underPopup.processor) / figures::Mean(fighting.processor);
    state.counters["fighting_processor_p99_ms"] = figures::Percentile99(fighting.processor);
    state.counters["under_popup_processor_p99_ms"] = figures::Percentile99(underPopup.processor);
    state.counters["p99_popup_to_fighting"] =
        figures::Percentile99(underPopup.processor) / figures::Percentile99(fighting.processor);
}

/// The driver draws no frame while it waits: a few are drawn before those that are timed.
void Warm(RunningGame& game) {
    FrameTimes untimed;
    for (int frame = 0; frame < 5; ++frame) untimed.Play(game);
}

/// Ten troops against ten under a held finger, from the tap to the decision, once on each battlefield, and two
/// seconds of the result over the blurred battlefield.
void BattleFrames(benchmark::State& state) {
    const LogCapture quiet;
    const TemporaryFolder folder;
    RunningGame game(TestOptions(folder.Path()));
    game.WaitForScene(SceneName::Home);

    FrameTimes arriving;
    FrameTimes fighting;
    FrameTimes underPopup;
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

        game.WaitUntil([&] { return game.Sees("BattleResult"); });
        Warm(game);
        for (int frame = 0; frame < 120; ++frame) underPopup.Play(game);
        game.Tap("BattleResult/ExitButton");
        game.WaitForScene(SceneName::Home);
    }

    state.counters["frames"] = static_cast<double>(fighting.whole.size());
    state.counters["frame_p99_ms"] = figures::Percentile99(fighting.whole);
    state.counters["before_drawing_p99_ms"] = figures::Percentile99(fighting.beforeDrawing);
    state.counters["decoded_late"] = lateDecodings;
    CountUnderPopup(state, fighting, underPopup);
    state.counters["bare_400_quads_processor_ms"] = bare::QuadsFrameMilliseconds(300);
    targets::AtMost("frame_p99_ms", 16.7);
    targets::AtMost("before_drawing_p99_ms", 3);
    targets::AtMost("decoded_late", 0);
    targets::AtMost("popup_to_fighting", 1.2);
    targets::AtMost("p99_popup_to_fighting", 1.2);
    state.SetLabel(
        "target: 16.7 ms and 3 ms at most, no picture decoded once the round has started, and 1.2 at most from popup "
        "to fighting");
}
BENCHMARK(BattleFrames)->Iterations(5)->Unit(benchmark::kSecond)->UseRealTime();

/// Two seconds of a match, then two of the victory over it, whose rays turn and whose stars twinkle all the while.
/// Then, over three seconds of the victory, in how many frames the match changes below its panel, as it is drawn and
/// as the same frames drawn afresh. Once the match is decided, the winner's troops have left; the winning nexus, which
/// goes on bobbing, lies under the panel, and below it the battlefield keeps still.
void VictoryFrames(benchmark::State& state) {
    const LogCapture quiet;
    const TemporaryFolder folder;
    RunningGame game(TestOptions(folder.Path()));
    game.WaitForScene(SceneName::Home);
    MonoPopupRoot::Instance().PopSubPanel();
    TheProfile().Tutorial = 2;
    game.Wait(1);

    FrameTimes fighting;
    FrameTimes underPopup;
    int coveredChanges = -1;
    int afreshChanges = 0;
    int clearChanges = 0;
    for ([[maybe_unused]] auto pass : state) {
        game.Tap("GameModesPanel/Match");
        game.WaitUntil([&] { return game.Sees("PromptPanel"); });
        game.TapAt({0, 300});
        for (int frame = 0; frame < 120 && BattleCore::Instance().State() == BattleCoreState::Fighting; ++frame)
            fighting.Play(game);
        // The red side's nexus falls.
        BattleObject::Instance().Units()[1]->SetHealth(0);
        game.WaitUntil([&] { return game.Sees("WinOrLose"); }, 120);
        game.Wait(1);
        Warm(game);
        for (int frame = 0; frame < 120; ++frame) underPopup.Play(game);
        if (coveredChanges < 0) {
            const figures::Rows share = figures::Below(game.Get("BattleResult"));
            FrameTimes untimed;
            const figures::Changes changes =
                figures::FramesChangedAlsoAfresh(game, share, 180, [&] { untimed.Play(game); });
            coveredChanges = changes.drawn;
            afreshChanges = changes.afresh;
            clearChanges = figures::FramesChangedUnderClearMask(game, share, 180, [&] { untimed.Play(game); });
        }
        game.Tap("BattleResult/ExitButton");
        game.WaitForScene(SceneName::Home);
    }

    CountUnderPopup(state, fighting, underPopup);
    state.counters["rows_below_panel_changed_frames"] = coveredChanges;
    state.counters["rows_below_panel_changed_frames_drawn_afresh"] = afreshChanges;
    state.counters["rows_below_panel_changed_frames_mask_clear"] = clearChanges;
    targets::AtMost("popup_to_fighting", 1.2);
    targets::AtMost("p99_popup_to_fighting", 1.2);
    targets::Judged(
        "rows_below_panel_changed_frames", coveredChanges == afreshChanges,
        fmt::format("{} of 180 frames, target: as many as drawn afresh, {}", coveredChanges, afreshChanges));
    state.SetLabel(
        "target: 1.2 at most from popup to fighting, and what lies below the panel changing in as many of 180 frames "
        "as when drawn afresh (the battlefield there keeps still once the match is decided)");
}
BENCHMARK(VictoryFrames)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace plinth

PLINTH_BENCHMARK_MAIN();
