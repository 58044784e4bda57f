/*
 * Keeps a pooled view on its projectile. Attach scales it, starts the emitters and runs one step
 * itself, so the view is in place without waiting for the next fixed step.
 */
#include "screen/battle/mono_projectile.h"

#include "screen/effects/sprite_particle_system.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

void MonoProjectile::Attach(const Projectile& projectile) {
    _projectile = projectile;
    Object().SetScale(projectile.TableData().Scale);
    for (SpriteParticleSystem* emitter : Object().FindAll<SpriteParticleSystem>()) {
        emitter->FollowTarget = projectile;
        emitter->Play();
    }
    OnFixedStep();
}

void MonoProjectile::OnFixedStep() {
    const Projectile* projectile = _projectile.Get();
    // Once the projectile is gone the view stays at its last place.
    if (!projectile) return;

    CoordinateTransform::Place(Object(), projectile->Position());
    if (projectile->TableData().TowardTarget) {
        Object().rotation = CoordinateTransform::ScreenAngle(projectile->Towards());
    }
}

void MonoProjectile::Recycle() {
    for (SpriteParticleSystem* emitter : Object().FindAll<SpriteParticleSystem>()) emitter->Stop(false);
}

}  // namespace plinth
