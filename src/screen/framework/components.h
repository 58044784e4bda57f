#pragma once

namespace plinth {

/// Lets templates use the popup stack, the dialogs and the other pieces that every screen shares.
void RegisterFrameworkComponents();

}  // namespace plinth
