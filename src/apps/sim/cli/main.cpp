/*
 * Registers the three subcommands and parses the arguments, which also runs the chosen command's
 * callback; a standard exception from there becomes a message on stderr and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "apps/sim/cli/commands.h"

int main(int argc, char** argv) try {
    CLI::App program("Plinth's battles without a screen, for tests, tuning and benchmarks");
    program.require_subcommand(1);
    plinth::sim::AddFightCommand(program);
    plinth::sim::AddBalanceCommand(program);
    plinth::sim::AddCareerCommand(program);

    CLI11_PARSE(program, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-sim: {}\n", error.what());
    return EXIT_FAILURE;
}
