#pragma once

namespace plinth {

/// Forgets the profile, the options and all else that this room holds, as if the program had just started.
void ResetPlayerData();

}  // namespace plinth
