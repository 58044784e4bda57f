#pragma once

#include "battle/projectiles/projectile.h"

namespace plinth {

/// Neither moves nor hits: it stays where it is put until the round is over.
class TheSatellite final : public Projectile {
public:
    using Projectile::Projectile;
};

}  // namespace plinth
