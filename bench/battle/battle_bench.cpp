/*
 * Measures how many ticks of whole battles are simulated each second. The roster and formations
 * are made before the timed loop, so a pass times fights alone.
 */
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "apps/sim/headless_battle.h"
#include "battle/arena/roster.h"
#include "targets.h"

namespace plinth {
namespace {

constexpr int kBattles = 200;

/// Whole rounds, from the first nexus to the decision, between random formations of twelve energy.
void RandomBattles(benchmark::State& state) {
    test::LoadRoster(test::WriteRoster(test::FullRoster()));
    RandomX random(1);
    std::vector<Agent> formations;
    for (int i = 0; i < 2 * kBattles; ++i) formations.push_back(test::RandomFormation(random));

    double ticks = 0;
    for ([[maybe_unused]] auto pass : state) {
        // Formation i meets formation 200 + i, so each of the 400 fights once a pass.
        for (int i = 0; i < kBattles; ++i)
            ticks += sim::FightPractice(formations[i], formations[kBattles + i], i).ticks;
    }
    // The sum runs over all passes, and kIsRate divides it by the measured time.
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kIsRate);
    targets::AtLeast("ticks", 300'000);
    state.SetLabel("target: 300k ticks/s or more");
}
BENCHMARK(RandomBattles)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace plinth

PLINTH_BENCHMARK_MAIN();
