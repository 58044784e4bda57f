#pragma once

#include "battle/projectiles/projectile.h"

namespace plinth {

/// Homes in on its target, passing through everything else, and vanishes if the target dies first.
class TheMissile final : public Projectile {
public:
    using Projectile::Projectile;

    void Launch() override {
        SetPosition(LauncherPoint());
        LookAt(TargetPoint(), true);
        Projectile::Launch();
    }

    void Tick() override {
        if (Target()->IsDead()) return Destroy();
        Projectile::Tick();
        if (State() == EntityState::Death) return;

        const Vec3 offset = Target()->ProjectileImpactPoint() - Position();
        if (!offset.Valid()) return;
        SetTowards(offset.Normalized());
        SetVelocity(Towards() * SpeedPerFrame());
    }

    void OnIntersection(Entity& entity) override {
        if (Alive() && &entity == Target() && entity.Alive()) Impact(&entity);
    }
};

}  // namespace plinth
