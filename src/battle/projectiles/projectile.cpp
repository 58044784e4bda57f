/*
 * Holds what all kinds of projectile share: their properties and body, the aim, and the callbacks
 * for launch and impact. Aim comes before Launch, since the kinds read the stored points and
 * target while launching or flying.
 */
#include "battle/projectiles/projectile.h"

namespace plinth {

void Projectile::Init() {
    const auto mass = static_cast<float>(_tableData.Mass);
    AddFloatProperty(PropertyKey::RigidbodyMass, mass);
    AddFloatProperty(PropertyKey::RigidbodyRadius, _tableData.Radius);
    AddFloatProperty(PropertyKey::ProjectileSpeedPerFrame, 0);
    AddFloatProperty(PropertyKey::ProjectileDamageRadius, 0);
    AddIntProperty(PropertyKey::ProjectileDurationFrame, 0);
    AddIntProperty(PropertyKey::ProjectileDamage, 0);
    SetSortMask(EntitySort::Projectile);

    LiteRigidbody& body = Rigidbody();
    body.Mass = mass;
    body.SetBoundExtents(Vec3::one * _tableData.Radius);
    body.Sensor = true;
    body.Group = CollisionGroup::Projectile;
    body.InterestedGroup = ~CollisionGroup::Decoration;
}

void Projectile::Aim(Unit& launcher, Unit& target) {
    _launcher = &launcher;
    _target = &target;
    // Both points are snapshots; a target that walks on does not move them.
    _launcherPoint = launcher.ProjectileLaunchPoint();
    _targetPoint = target.ProjectileImpactPoint();
}

void Projectile::Launch() {
    Publish();
    if (OnLaunch) OnLaunch();
}

void Projectile::Impact(Entity* touched) const {
    if (OnImpact) OnImpact(touched);
}

void Projectile::Finish() {
    // Death is set first because the kinds' Tick tests for it and then stops steering.
    SetState(EntityState::Death);
    Destroy();
}

}  // namespace plinth
