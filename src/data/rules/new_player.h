#pragma once

#include <string>

namespace plinth::GameHelper {

inline constexpr int kStartingGems = 100;

std::string DefaultUserName();

/// Fills the current, new profile: a name, 100 gems, two of each starting card, and a first formation.
void DefaultProfile();

}  // namespace plinth::GameHelper
