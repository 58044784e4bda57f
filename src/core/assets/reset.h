#pragma once

namespace plinth {

/// Lets go of every bundle, sheet, clip and pool, as if the program had just started.
void ResetAssets();

}  // namespace plinth
