#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace plinth {

class Decoration;
class Entity;
class MonoUnit;
class Projectile;
class Unit;

/// The objects that show each entity: taken from their pools when it appears, and given back when it is destroyed.
class EntityViews {
public:
    /// The parents of views, of shadows and of health bars.
    engine::Ref<engine::Node> WorldRoot;
    engine::Ref<engine::Node> ShadowRoot;
    engine::Ref<engine::Node> HudRoot;

    void Create(const Entity& entity);
    /// Nothing, for an entity that has none.
    void Destroy(const Entity& entity);

    /// Null for an entity that has no view or is no unit.
    MonoUnit* FindUnit(int entityID) const;

private:
    /// The view first, then its shadow and its bar.
    using Parts = std::vector<engine::Lease<engine::Node>>;

    Parts SetupUnit(const Unit& unit) const;
    Parts SetupDecoration(const Decoration& decoration) const;
    static Parts SetupProjectile(const Projectile& projectile);

    std::map<int, Parts> _entityDict;
};

}  // namespace plinth
