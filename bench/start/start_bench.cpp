/*
 * Times the start of the game up to its home scene, and the change between that scene and the road
 * scene, with frames played at a display's pace. The part to be measured is handed to Time, which
 * sets the iteration's time by hand, so the registrations need UseManualTime. Preparation, waiting
 * and teardown stay outside it.
 */
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bare_sdl.h"
#include "battle/core/launch.h"
#include "core/notifications/notification_center.h"
#include "core/settings/names.h"
#include "play/fixture/running_game.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "targets.h"

namespace plinth {
namespace {

using WallClock = std::chrono::steady_clock;

/// Draws every frame, and no more than 60 a second, until that scene is on the screen.
void PlayInRealTimeUntil(RunningGame& game, std::string_view scene) {
    for (auto due = WallClock::now(); game.TheStage().SceneName() != scene;) {
        std::this_thread::sleep_until(due);
        // Counted from when this frame began, not from when it was due. After a frame of 10 ms the
        // loop sleeps about 6.7 ms; after one of 30 ms the due time is past, sleep_until returns
        // at once, and no burst of frames follows to catch up.
        due = WallClock::now() + std::chrono::microseconds(16'667);
        game.Frames();
        game.TheEngine().Draw();
        game.TheWindow().WaitForDrawing();
    }
}

void Time(benchmark::State& state, auto action) {
    const auto start = WallClock::now();
    action();
    state.SetIterationTime(std::chrono::duration<double>(WallClock::now() - start).count());
}

void LaunchToHome(benchmark::State& state, bool warm) {
    const LogCapture quiet;
    std::optional<TemporaryFolder> played;
    const auto launch = [&played](std::optional<RunningGame>& game) {
        PlayInRealTimeUntil(game.emplace(TestOptions(played->Path())), SceneName::Home);
    };
    for ([[maybe_unused]] auto pass : state) {
        // A warm start is in a data folder that the game has started in before.
        if (!warm || !played) {
            played.emplace();
            std::optional<RunningGame> first;
            // Not timed, and this game is gone at the end of the block, before the timed one is
            // made.
            if (warm) launch(first);
        }
        std::optional<RunningGame> game;
        Time(state, [&] { launch(game); });
        // Outside Time, so that shutting down isn't counted, and before the folder that the game
        // runs in is reset.
        game.reset();
        if (!warm) played.reset();
    }
    state.counters["bare_first_frame_ms"] = bare::FirstFrameMilliseconds();
    targets::AtMost(targets::kTime, warm ? 500 : 1500);
    state.SetLabel(warm ? "target: 500 ms at most" : "target: 1500 ms at most, and no slower than before");
}

void ChangeScene(benchmark::State& state, std::string_view timedScene) {
    const LogCapture quiet;
    const TemporaryFolder folder;
    RunningGame game(TestOptions(folder.Path()));
    PlayInRealTimeUntil(game, SceneName::Home);

    const auto arriveAt = [&](std::string_view scene) {
        const auto play = [&] { PlayInRealTimeUntil(game, scene); };
        // Only one of the two legs matches, so each round trip sets one iteration time.
        scene == timedScene ? Time(state, play) : play();
    };
    for ([[maybe_unused]] auto pass : state) {
        GameHelper::StartMatchGame(true);
        arriveAt(SceneName::Road);
        game.Wait(5);
        game.Look();
        Post(NotificationName::NotifySceneLoad, SceneName::Home);
        arriveAt(SceneName::Home);
    }

    // Linux gives ru_maxrss in kilobytes: 409,600 / 1024 is the target's 400 MB. It is the peak of
    // the whole process, so benchmarks run earlier in it count too.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    targets::AtMost(targets::kTime, 1000);
    targets::AtMost("peak_MB", 400);
    state.SetLabel("target: 1000 ms and 400 MB at most");
}

void HomeToBattle(benchmark::State& state) { ChangeScene(state, SceneName::Road); }
void BattleToHome(benchmark::State& state) { ChangeScene(state, SceneName::Home); }

BENCHMARK_CAPTURE(LaunchToHome, cold, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaunchToHome, warm, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeToBattle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleToHome)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth

PLINTH_BENCHMARK_MAIN();
