#pragma once

#include "apps/sim/report.h"

namespace plinth::sim {

/// Plays plain players from a new profile to the top of the ladder, and reports on the slowest and the fastest.
void ReportCareers(Report& report, int careers, bool showGrades);

}  // namespace plinth::sim
