/*
 * Carries an attack from the announcement of a shot to the damage effects. Melee damage is read
 * from the unit when it lands, while a projectile takes a copy of the unit's figures at its
 * creation and deals damage from that copy. Both ways end in DealDamage, which chooses between one
 * target and an area.
 */
#include "battle/core/battle_attacks.h"

#include "battle/core/battle_object.h"
#include "battle/core/battle_queries.h"
#include "battle/entities/effect.h"
#include "core/notifications/notification_center.h"
#include "core/settings/game_constant.h"

namespace plinth::BattleHelper {
namespace {

using enum PropertyKey;

// Without a radius the given target is hit with no check of the mask. With one, the target gets no
// special treatment: it is hurt only if it is found in the circle and its sort is in the source's
// mask.
void DealDamage(Entity& source, Unit& target, int damage, Vec3 center, float radius) {
    if (radius <= 0) return DamageEffect(source, target, damage).Apply();

    for (Unit* enemy : GetEnemiesInCircle(source, center, radius, kGroundAndAir)) {
        if (enemy->HasSort(source.TargetsMask())) DamageEffect(source, *enemy, damage).Apply();
    }
}

}  // namespace

void UnitDoHit(Unit& host, Unit& target) {
    const auto name =
        host.TableData().Melee ? NotificationName::NotifyMeleeAttack : NotificationName::NotifyRangeAttack;
    // Both ends are posted as Entity because ShotAbility reads the sender and the data back as
    // that type.
    NotificationCenter::Instance().Post(static_cast<Entity&>(host), name, static_cast<Entity&>(target));
}

Projectile& CreateProjectile(Unit& source, Unit& target) {
    const auto track = static_cast<ProjectileTrack>(source.Int(UnitProjectileTrack).RawValue());
    Projectile& projectile = BattleObject::Instance().CreateProjectile(source.Int(UnitProjectile).RawValue(), track,
                                                                       source.Alliance(), source.Owner());
    projectile.Aim(source, target);
    projectile.SetTargetsMask(source.TargetsMask());
    // Speed per second becomes distance per frame: with a frame of 0.025 seconds, 8 becomes 0.2.
    projectile.Float(ProjectileSpeedPerFrame)
        .SetRawValue(source.Float(UnitProjectileSpeed).Value() * GameConstant::FRAME_TIME);
    // The computed value is stored as the projectile's raw value, so later changes to the source
    // do not alter a shot in flight.
    projectile.Int(ProjectileDamage).SetRawValue(source.Int(UnitDamage).Value());
    projectile.Float(ProjectileDamageRadius).SetRawValue(source.Float(UnitDamageRadius).Value());
    // The capture refers to the projectile itself, not to a local of this function, and the
    // callback is stored in that same projectile.
    projectile.OnLaunch = [&projectile] { projectile.SetState(EntityState::Move); };
    return projectile;
}

void NormalMeleeDamage(Unit& source, Unit& target) {
    DealDamage(source, target, source.Int(UnitDamage).Value(), target.Position(),
               source.Float(UnitDamageRadius).Value());
}

// The projectile is passed as the source, which is how ImpactAbility recognises the hit and finds
// its launcher.
void NormalRangeDamage(Projectile& projectile, Unit& target) {
    DealDamage(projectile, target, projectile.Int(ProjectileDamage).Value(), projectile.Position(),
               projectile.Float(ProjectileDamageRadius).Value());
}

}  // namespace plinth::BattleHelper
