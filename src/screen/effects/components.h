#pragma once

namespace plinth {

/// Lets templates use the emitters, particles, frame animations and collectors.
void RegisterEffectsComponents();

}  // namespace plinth
