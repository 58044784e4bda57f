#pragma once

#include <cstdint>

#include "battle/entities/entity.h"
#include "core/utils/filter.h"

/// The tests by which entities are picked from the registry. None of them looks at an entity's state.
namespace plinth::BattleFilter {

/// Entities of one of these sorts whose edge touches a circle on the ground, at whatever height they are.
class EntityIntersectCircle final : public IFilter<Entity> {
public:
    EntityIntersectCircle(Vec3 center, float radius, std::uint32_t sort)
        : _center(center), _radius(radius), _sort(sort) {}

    bool Match(const Entity& entity) const override {
        return entity.HasSort(_sort) && Vec3::DistanceXZ(entity.Position(), _center) <= entity.Radius() + _radius;
    }

private:
    Vec3 _center;
    float _radius;
    std::uint32_t _sort;
};

class EnemyUnit final : public IFilter<Entity> {
public:
    explicit EnemyUnit(const Entity& host) : _side(host.Alliance()) {}

    bool Match(const Entity& entity) const override {
        return entity.EntityClass() == kEntityClass::Unit && !entity.IsAlliedWith(_side);
    }

private:
    kAlliance _side;
};

/// The host is its own friend.
class FriendUnit final : public IFilter<Entity> {
public:
    explicit FriendUnit(const Entity& host) : _side(host.Alliance()) {}

    bool Match(const Entity& entity) const override {
        return entity.EntityClass() == kEntityClass::Unit && entity.IsAlliedWith(_side);
    }

private:
    kAlliance _side;
};

class TheNexus final : public IFilter<Entity> {
public:
    explicit TheNexus(kAlliance side) : _side(side) {}

    bool Match(const Entity& entity) const override {
        return entity.HasSort(EntitySort::Nexus) && entity.IsAlliedWith(_side);
    }

private:
    kAlliance _side;
};

}  // namespace plinth::BattleFilter
