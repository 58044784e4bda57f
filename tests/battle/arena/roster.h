#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "core/tables/battle_rows.h"
#include "core/utils/random_x.h"
#include "data/model/agent.h"

namespace plinth::test {

/// A card with its unit and its ability, in round numbers. By default it stands still, has 1000 health, and strikes
/// anything within 1.2 of its centre for 100: on the 11th tick of the fight and on every 41st after that.
struct Fighter {
    Fighter();

    Fighter& At(float x, float z);
    Fighter& Health(int health);
    Fighter& Damage(int damage, float radiusInTiles = 0);
    Fighter& Cost(int energy);
    Fighter& Walking(std::string speed);
    /// From up to 4.2 away, level with the point at which it is hit itself, at 0.3 a tick.
    Fighter& Shooting(ProjectileTrack track);
    Fighter& Flying();
    Fighter& Giant();
    /// It takes nothing for a target.
    Fighter& Harmless();
    Fighter& With(AbilityScript script, std::vector<std::string> params = {});

    template <class Value>
    Fighter& Set(Value UnitTableData::*column, std::type_identity_t<Value> value) {
        unit.*column = std::move(value);
        return *this;
    }

    UnitTableData unit;
    AbilityTableData ability;
    int cost = 1;
    Vec3 position;
};

/// The battle's sheets with these as the cards 1001, 1002... Level 1 of star 1 leaves their numbers as they are.
Bytes WriteRoster(const std::vector<Fighter>& fighters);
/// Resets the battle and makes these the game's tables.
void LoadRoster(ByteView tables);

/// Eighteen fighters, one for each ability, on every track that can hit.
std::vector<Fighter> FullRoster();
/// A formation of one card.
Agent Lone(int entry, Vec3 position);
/// Twelve energy of the loaded cards, on random cells of the grid.
Agent RandomFormation(RandomX& random);

}  // namespace plinth::test
