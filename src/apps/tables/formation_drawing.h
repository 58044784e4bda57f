#pragma once

#include <string>
#include <string_view>

namespace plinth {

/// The agent template code of a formation drawn as one word for each tile, front row first: a unit's atlas key, "+"
/// for the rest of a 2 x 2 statue, "#" for the nexus and "." for a free tile. The card and unit sheets must be loaded.
/// Throws std::invalid_argument on a drawing that is not a full, legal formation.
std::string EncodeFormationDrawing(std::string_view drawing);

}  // namespace plinth
