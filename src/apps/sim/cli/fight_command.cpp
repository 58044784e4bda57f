/*
 * Adds the "fight" command, which loads the tables, builds both formations from their share codes
 * and fights them as often as asked. Parsing only fills a FightOptions; the work happens in the
 * callback.
 */
#include <memory>
#include <optional>

#include <fmt/core.h>

#include "apps/sim/cli/commands.h"
#include "apps/sim/headless_battle.h"
#include "apps/sim/trace_recorder.h"

namespace plinth::sim {
namespace {

struct FightOptions {
    std::string tables;
    std::string blue;
    std::string red;
    int seed = 0;
    int repeat = 1;
    bool trace = false;
};

void Fight(const FightOptions& options) {
    LoadTables(options.tables);
    const Agent blue = AgentFromShareCode(options.blue);
    const Agent red = AgentFromShareCode(options.red);

    std::optional<TraceRecorder> recorder;
    // Made before the first round, and only for --trace.
    if (options.trace) recorder.emplace();

    for (int i = 0; i < options.repeat; ++i) {
        // Every repeat gets the same formations and the same seed.
        const FightResult result = FightPractice(blue, red, options.seed);
        if (recorder) fmt::print("{}", recorder->Take());
        // Without a trace each round prints just its end line. With one, the line is added only
        // when nobody won.
        if (!recorder || result.winner == kAlliance::Clear) fmt::print("{}", EndLine());
    }
}

}  // namespace

void AddFightCommand(CLI::App& program) {
    // Shared with the callback, because CLI11 writes to these fields and runs the callback after
    // this function has returned.
    const auto options = std::make_shared<FightOptions>();
    CLI::App& command = *program.add_subcommand("fight", "Fight one practice round between two share codes");
    command.add_option("--tables", options->tables, "The game-data file")->required()->type_name("FILE");
    command.add_option("--blue", options->blue, "The blue formation")->required()->type_name("CODE");
    command.add_option("--red", options->red, "The red formation")->required()->type_name("CODE");
    command.add_option("--seed", options->seed, "The seed of the battle dice");
    command.add_option("--repeat", options->repeat, "How many times to fight it")->check(CLI::PositiveNumber);
    command.add_flag("--trace", options->trace, "Print every change of state and every hit");
    command.callback([options] { Fight(*options); });
}

}  // namespace plinth::sim
