#include <fstream>
#include <numeric>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "battle/core/battle_core.h"
#include "battle/core/launch.h"
#include "core/notifications/notification_center.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "play/fixture/running_game.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace plinth {
namespace {

constexpr int kBattles = 100;
/// Opponents differ in how many atlases they bring, so memory is compared between runs of this many battles.
constexpr int kBattlesCompared = 20;
constexpr int kBattlesBetweenVisitsHome = 5;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// Draws often enough for every sheet and glyph in use to reach the device.
void PlayUntil(RunningGame& game, BattleCoreState state) {
    game.WaitUntil(
        [&, frame = 0]() mutable {
            if (++frame % 120 == 0) game.TheEngine().Draw(), game.TheWindow().Present();
            return BattleCore::Instance().State() == state;
        },
        600);
}

void HundredBattles(benchmark::State& state) {
    const LogCapture quiet;
    const TemporaryFolder folder;
    RunningGame game(TestOptions(folder.Path()));
    std::vector<double> resident;

    game.WaitForScene(SceneName::Home);
    for ([[maybe_unused]] auto battle : state) {
        if (game.TheStage().SceneName() == SceneName::Home) {
            game.Look();
            GameHelper::StartMatchGame(true);
            game.WaitForScene(SceneName::Road);
        } else {
            game.Tap("BattleResult/NextButton");
        }
        PlayUntil(game, BattleCoreState::Ready);
        BattleCore::Instance().Fight();
        PlayUntil(game, BattleCoreState::End);
        game.Wait(4);
        game.Look();
        // The fixture lists every sound it hears, which is not the game growing.
        game.heard.clear();
        resident.push_back(ResidentMegabytes());

        if (resident.size() % kBattlesBetweenVisitsHome == 0) {
            Post(NotificationName::NotifySceneLoad, SceneName::Home);
            game.WaitForScene(SceneName::Home);
        }
    }

    const auto meanFrom = [&resident](int first) {
        return std::reduce(resident.begin() + first, resident.begin() + first + kBattlesCompared) / kBattlesCompared;
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    state.counters["battles_21_to_40_MB"] = meanFrom(kBattlesCompared);
    state.counters["battles_81_to_100_MB"] = meanFrom(kBattles - kBattlesCompared);
    state.SetLabel("target: 400 MB at most, and no growth");
}
BENCHMARK(HundredBattles)->Iterations(kBattles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth

BENCHMARK_MAIN();
