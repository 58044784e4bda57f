#pragma once

#include <span>

namespace plinth {

class Unit;

namespace Analyzer {

/// Counts a match round towards the play statistics and the achievements. For the moment of its decision: after the
/// streak has moved, and before the queue does. `remainUnits` are all in the registry, the dying included.
void AnalyzeLadderResult(bool win, bool destroyNexus, std::span<Unit* const> remainUnits);

}  // namespace Analyzer

}  // namespace plinth
