#pragma once

#include "battle/core/battle_comparers.h"
#include "battle/entities/the_troop.h"

namespace plinth {

/// A troop that picks on the enemy with the least health.
class TheRogue final : public TheTroop {
public:
    using TheTroop::TheTroop;

private:
    Unit* ChooseTarget(std::span<Unit* const> enemies) const override {
        return BattleComparer::Last(enemies, BattleComparer::UnitHealthGreater{});
    }
};

}  // namespace plinth
