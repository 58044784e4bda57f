#include <fstream>
#include <numeric>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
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
#include "targets.h"

namespace plinth {
namespace {

constexpr int kBattles = 100;
/// Opponents differ in how many atlases they bring, so memory is compared between runs of this many battles.
constexpr int kBattlesCompared = 20;
constexpr int kBattlesBetweenVisitsHome = 5;
/// More than the runs compared differ by in memory in use, and less than 20 kB kept for good in each of the sixty
/// battles between them would add.
constexpr double kGrowthSeen = 1;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// What the program holds of what it has asked for: less than it is given, which also holds what it has given back
/// and the allocator keeps to hand out again. How much of that there is comes and goes with the order of what is
/// given back, by several megabytes from one battle to the next.
double InUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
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
    std::vector<double> inUse;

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
        inUse.push_back(InUseMegabytes());

        if (resident.size() % kBattlesBetweenVisitsHome == 0) {
            Post(NotificationName::NotifySceneLoad, SceneName::Home);
            game.WaitForScene(SceneName::Home);
        }
    }

    const auto meanFrom = [](const std::vector<double>& megabytes, int first) {
        return std::reduce(megabytes.begin() + first, megabytes.begin() + first + kBattlesCompared) / kBattlesCompared;
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    state.counters["battles_21_to_40_MB"] = meanFrom(resident, kBattlesCompared);
    state.counters["battles_81_to_100_MB"] = meanFrom(resident, kBattles - kBattlesCompared);
    const double early = meanFrom(inUse, kBattlesCompared);
    const double late = meanFrom(inUse, kBattles - kBattlesCompared);
    state.counters["in_use_battles_21_to_40_MB"] = early;
    state.counters["in_use_battles_81_to_100_MB"] = late;
    targets::AtMost("peak_MB", 400);
    // Opponents bring their own atlases, and the same opponents come in the same order in every run: in use, the
    // runs compared differ by a few tenths of a megabyte.
    targets::Judged("in_use_battles_81_to_100_MB", late <= early + kGrowthSeen,
                    fmt::format("{:.1f} MB, target: no more than {:.1f} MB of battles 21 to 40, and {} more", late,
                                early, kGrowthSeen));
    state.SetLabel(
        "target: 400 MB at most, and no growth of what is in use from battles 21-40 to 81-100 (resident also holds "
        "what the allocator keeps to hand out again, which comes and goes by several MB)");
}
BENCHMARK(HundredBattles)->Iterations(kBattles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinth

PLINTH_BENCHMARK_MAIN();
