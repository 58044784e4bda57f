#pragma once

#include <string>

#include "core/utils/random_x.h"
#include "data/model/agent.h"

namespace plinth {

enum class OpponentType { AIGenerated = 0, Template = 1, Player = 2 };

/// An opponent to be: a name, and where the formation will come from.
struct OpponentBall {
    OpponentType Type = OpponentType::AIGenerated;
    std::string Name;
    /// The lesson of a template.
    int Template = -1;
    /// The share code of a player.
    std::string Url;

    /// The red side, not yet scaled to any power. Without a readable code or lesson it gets a generated formation.
    Agent ToAgent(RandomX& random) const;

    bool operator==(const OpponentBall&) const = default;
};

}  // namespace plinth
