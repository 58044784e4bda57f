#pragma once

/// What the player has turned on and off in the options.
namespace plinth::Switches {

inline bool MusicEnabled = true;
inline bool SoundEnabled = true;
inline bool DamageFloating = true;

}  // namespace plinth::Switches
