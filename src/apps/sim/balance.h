#pragma once

#include "apps/sim/report.h"

namespace plinth::sim {

/// Fights generated formations of equal power against each other, and reports on how fair the roster is.
void ReportBalance(Report& report, int battles, int seed);

}  // namespace plinth::sim
