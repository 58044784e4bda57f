#pragma once

#include <CLI/CLI.hpp>

// The commands of plinth-sim. Each adds itself to the program, and reports a failure by throwing.
namespace plinth::sim {

void AddFightCommand(CLI::App& program);
void AddBalanceCommand(CLI::App& program);
void AddCareerCommand(CLI::App& program);

}  // namespace plinth::sim
