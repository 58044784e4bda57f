/*
 * Applies damage and pushes to a unit. Each Apply posts a notification before it reads its values,
 * so handlers can still change them, then acts on the target and posts a second one. The critical
 * roll is made in the constructor, so it is already settled when the first notification goes out.
 */
#include "battle/entities/effect.h"

#include "battle/core/battle_dice.h"
#include "battle/entities/unit.h"
#include "battle/projectiles/projectile.h"
#include "core/notifications/notification_center.h"

namespace plinth {
namespace {

constexpr float kRolledCriticalRate = 2;

}  // namespace

DamageEffect::DamageEffect(Entity& source, Unit& target, int damage)
    : Effect(source, target), _expectDamage(static_cast<float>(damage)) {
    const Unit* attacker = Attacker();
    const float chance = attacker ? attacker->Float(PropertyKey::UnitCriticalChance).Value() : 0;
    // The chance is a fraction and is rolled as a percentage: 0.25 becomes 25.
    if (BattleDice::Roll(chance * 100)) Critical(kRolledCriticalRate);
}

const Unit* DamageEffect::Attacker() const {
    const Projectile* projectile = Source().As<Projectile>();
    return projectile ? projectile->Launcher() : Source().As<Unit>();
}

void DamageEffect::Critical(float rate) {
    _criticalRate = rate;
    _effectType = DamageEffectType::Increase;
}

void DamageEffect::Apply() {
    Post(NotificationName::NotifyPreDamageApply, *this);
    _finalDamage = ToInt(_expectDamage * _criticalRate);
    // Negative damage adds health: at 100 health, a final damage of -30 asks for 130.
    Target().SetHealth(SaturatingSub(Target().Health(), _finalDamage));
    Post(NotificationName::NotifyPostDamageApply, *this);
}

void ForceEffect::Apply() {
    Post(NotificationName::NotifyPreForceApply, *this);
    Target().Rigidbody().AddForce(ForceValue, ForceMode);
    Post(NotificationName::NotifyPostForceApply, *this);
}

}  // namespace plinth
