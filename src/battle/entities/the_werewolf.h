#pragma once

#include "battle/core/battle_comparers.h"
#include "battle/core/battle_queries.h"
#include "battle/entities/the_troop.h"

namespace plinth {

/// A troop that, while it lies in ambush, stalks the softest enemy on the whole field.
class TheWerewolf final : public TheTroop {
public:
    using TheTroop::TheTroop;

private:
    /// The entry of the ability row whose buff it hunts under.
    static constexpr int kAmbushEntry = 2030;

    bool SearchTarget() override {
        if (HasMark(EntityMark::Blind) || !HasBuff(kAmbushEntry)) return TheTroop::SearchTarget();

        const auto enemies = BattleHelper::GetEnemyEntity(*this, BattleHelper::GetUnitInWorld(*this));
        SetTarget(BattleComparer::First(enemies, BattleComparer::AmbushTarget{}));
        return Target() != nullptr;
    }
};

}  // namespace plinth
