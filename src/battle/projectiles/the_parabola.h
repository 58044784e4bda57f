#pragma once

#include "battle/projectiles/ballistics.h"
#include "battle/projectiles/projectile.h"
#include "core/settings/game_constant.h"

namespace plinth {

/// Is lobbed at the place where its target stands, and hits when it comes down.
class TheParabola final : public Projectile {
public:
    using Projectile::Projectile;

    void Init() override {
        Projectile::Init();
        Rigidbody().Gravity = true;
    }

    void Launch() override {
        SetPosition(LauncherPoint());
        SetVelocity(BattleHelper::CalcParabolaInitVelocity(LauncherPoint(), TargetPoint(), CEILING,
                                                           GameConstant::STANDARD_GRAVITY));
        SetTowards(Velocity());
        Projectile::Launch();
    }

    void Tick() override {
        Projectile::Tick();
        if (State() != EntityState::Death) SetTowards(Velocity());
    }

    void OnLanding() override { FallToTheGround(); }

private:
    /// The top of the arc, above the ground.
    static constexpr float CEILING = 4;

    void FallToTheGround() {
        if (!Alive()) return;
        SetVelocity(Vec3::zero);
        Impact(nullptr);
    }
};

}  // namespace plinth
