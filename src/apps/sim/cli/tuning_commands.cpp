/*
 * Defines the balance and career commands, which share one path: load the tables, set the
 * language, measure into a Report, and throw if a figure missed its target. Either command passes
 * its measurement in as a function, so only that and its options differ. The option values live on
 * the heap, because parsing fills them in after the registering function has returned.
 */
#include <functional>
#include <memory>

#include "apps/sim/balance.h"
#include "apps/sim/career.h"
#include "apps/sim/cli/commands.h"
#include "apps/sim/headless_battle.h"
#include "base/files.h"
#include "core/tables/table_data_manager.h"

namespace plinth::sim {
namespace {

/// A command that prints a report on the game data, and fails when a figure misses its target.
CLI::App& AddReportCommand(CLI::App& program, const char* name, const char* purpose,
                           std::function<void(Report&)> measure) {
    // The option refers to this string and the callback shares its ownership, so it stays alive
    // until the command runs.
    const auto tables = std::make_shared<std::string>(ProgramDirectory() / "alltables.bytes");
    CLI::App& command = *program.add_subcommand(name, purpose);
    command.add_option("--tables", *tables, "The game-data file, if not the game's own")->type_name("FILE");
    command.callback([tables, measure] {
        LoadTables(*tables);
        TableDataManager::SetLanguage(kLanguage::English);
        Report report;
        measure(report);
        // By now the figures have been printed as they were measured, and main turns this into a
        // failing exit code.
        if (!report.AllMet()) throw std::runtime_error("not every figure meets its target");
    });
    return command;
}

}  // namespace

void AddBalanceCommand(CLI::App& program) {
    struct Options {
        int battles = 20'000;
        int seed = 1;
    };
    const auto options = std::make_shared<Options>();
    // The lambda reads the options when the command runs, so it sees the parsed values and not the
    // defaults.
    CLI::App& command =
        AddReportCommand(program, "balance", "Measure how fair the statues are",
                         [options](Report& report) { ReportBalance(report, options->battles, options->seed); });
    command.add_option("--battles", options->battles, "How many to fight")->check(CLI::PositiveNumber);
    command.add_option("--seed", options->seed, "The seed of the formations")->check(CLI::NonNegativeNumber);
}

void AddCareerCommand(CLI::App& program) {
    struct Options {
        int careers = 10;
        bool grades = false;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command =
        AddReportCommand(program, "career", "Measure how long the ladder takes a plain player",
                         [options](Report& report) { ReportCareers(report, options->careers, options->grades); });
    command.add_option("--careers", options->careers, "How many to play")->check(CLI::PositiveNumber);
    command.add_flag("--grades", options->grades, "Print every promotion");
}

}  // namespace plinth::sim
