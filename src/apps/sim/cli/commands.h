#pragma once

#include <CLI/CLI.hpp>

// The commands of plinth-sim, one to a file. Each adds itself to the program, and reports a failure by throwing.
namespace plinth::sim {

void AddFightCommand(CLI::App& program);

}  // namespace plinth::sim
