#pragma once

#include "battle/projectiles/projectile.h"

namespace plinth {

/// Hits in the tick in which it is launched.
class ThePersistent final : public Projectile {
public:
    using Projectile::Projectile;

    void Launch() override {
        Projectile::Launch();
        SetPosition(TargetPoint());
        Impact(nullptr);
    }
};

}  // namespace plinth
