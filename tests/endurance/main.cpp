/*
 * Command line for two trials, random touches and random kills, that prints the result with its
 * seed and turns an exception into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "endurance/trials.h"

int main(int argc, char** argv) {
    CLI::App app{"Treats the game roughly, without a display."};
    int count = 0;
    unsigned seed = 1;
    CLI::App* touches = app.add_subcommand("touches", "Touch and drag at random");
    CLI::App* kills = app.add_subcommand("kills", "Kill the game at random moments of play");
    for (CLI::App* trial : {touches, kills}) {
        trial->add_option("count", count, "How many")->required();
        trial->add_option("--seed", seed, "Chooses the run");
    }
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        using namespace plinth::endurance;
        // Exactly one subcommand is required above, so if it is not touches it must be kills.
        fmt::print("Seed {}: {}\n", seed, *touches ? TouchAtRandom(count, seed) : KillAtRandom(count, seed));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Seed {} failed: {}\n", seed, failure.what());
        return 1;
    }
}
