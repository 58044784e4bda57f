#pragma once

#include "battle/entities/entity_handle.h"
#include "battle/projectiles/projectile.h"
#include "core/assets/recycle_center.h"

namespace plinth {

/// Follows a projectile, together with the emitters of its trail.
class MonoProjectile final : public engine::Component, public IRecyclable {
public:
    /// Takes on a projectile and shows it at once.
    void Attach(const Projectile& projectile);

private:
    void OnFixedStep() override;
    void Recycle() override;

    EntityHandle<Projectile> _projectile;
};

}  // namespace plinth
