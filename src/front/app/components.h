#pragma once

namespace plinth {

/// Tells the engine all that scenes and templates may name: every component, the layers and the texts.
void RegisterGameComponents();

}  // namespace plinth
