#pragma once

#include <algorithm>
#include <span>
#include <tuple>

#include "battle/entities/unit.h"

/// The orders in which candidates are preferred. Each gives a unit's rank, and the lesser rank goes first.
namespace plinth::BattleComparer {

/// The first in that order, and of equals the one listed first; null when there are none.
template <class Order>
Unit* First(std::span<Unit* const> units, Order order) {
    const auto found = std::ranges::min_element(units, {}, order);
    return found == units.end() ? nullptr : *found;
}

/// The last in that order, and of equals the one listed last; null when there are none.
template <class Order>
Unit* Last(std::span<Unit* const> units, Order order) {
    const auto found = std::ranges::max_element(units.rbegin(), units.rend(), {}, order);
    return found == units.rend() ? nullptr : *found;
}

/// The nearest edge first.
struct EntityEdgeDistance {
    const Entity& host;

    float operator()(const Unit* unit) const {
        return Vec3::DistanceXZ(unit->Position(), host.Position()) - unit->Radius();
    }
};

inline int HealthValue(const Unit* unit) { return unit->Int(PropertyKey::UnitHealth).Value(); }

struct UnitHealthGreater {
    std::int64_t operator()(const Unit* unit) const { return -std::int64_t{HealthValue(unit)}; }
};

struct UnitHealthPercentLess {
    float operator()(const Unit* unit) const {
        return static_cast<float>(HealthValue(unit)) /
               static_cast<float>(unit->Int(PropertyKey::UnitHealthMax).Value());
    }
};

/// Those not yet hit first, then the nearest edge.
struct RicochetTarget {
    const Entity& host;
    std::span<const int> hitIDs;

    std::tuple<bool, float> operator()(const Unit* unit) const {
        return {std::ranges::find(hitIDs, unit->ID()) != hitIDs.end(), EntityEdgeDistance{host}(unit)};
    }
};

/// Troops before buildings, then ranged before melee, then the least health.
struct AmbushTarget {
    std::tuple<bool, bool, int> operator()(const Unit* unit) const {
        return {unit->HasSort(EntitySort::Building), unit->TableData().Melee, HealthValue(unit)};
    }
};

}  // namespace plinth::BattleComparer
