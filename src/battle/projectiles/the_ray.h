#pragma once

#include "battle/projectiles/projectile.h"

namespace plinth {

/// Flies straight and goes off on the first thing it touches but its launcher. It lasts for ProjectileDurationFrame
/// ticks and at least one; as nothing sets that, it reaches only what overlaps the launch point.
class TheRay final : public Projectile {
public:
    using Projectile::Projectile;

    void Launch() override {
        SetPosition(LauncherPoint());
        LookAt(TargetPoint(), true);
        if (Towards().Valid()) SetVelocity(Towards().Normalized() * SpeedPerFrame());
        Projectile::Launch();
    }

    void Tick() override {
        if (Target()->IsDead()) return Destroy();
        Projectile::Tick();
        if (State() == EntityState::Death) return;

        IntProperty& ticksLeft = Int(PropertyKey::ProjectileDurationFrame);
        if (ticksLeft.RawValue() <= 1) return Destroy();
        ticksLeft.SetRawValue(ticksLeft.RawValue() - 1);
    }

    void OnIntersection(Entity& entity) override {
        if (Alive() && &entity != Launcher() && entity.Alive()) Impact(&entity);
    }
};

}  // namespace plinth
