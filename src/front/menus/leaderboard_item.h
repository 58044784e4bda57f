#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace plinth {

struct LeaderboardPlayer;

/// One player's row of the leaderboard.
class LeaderboardItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const LeaderboardPlayer& player);

private:
    engine::Ref<engine::Text> _no;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _power;
    engine::Ref<engine::Text> _score;
    /// Starts a battle against that player's formation.
    engine::Ref<engine::Button> _view;
    /// For the first ranks, in order.
    std::vector<engine::Ref<engine::Node>> _rosettes;
    engine::Ref<engine::Node> _ownMark;
};

}  // namespace plinth
