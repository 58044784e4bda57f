#pragma once

#include <string>
#include <vector>

namespace plinth {

class Profile;

/// A line of the play statistics, in the current language.
struct Figure {
    std::string label;
    /// Empty while there is nothing to work it out from.
    std::string value;
};

std::vector<Figure> CollectionFigures(const Profile& profile);
std::vector<Figure> MatchFigures(const Profile& profile);

}  // namespace plinth
