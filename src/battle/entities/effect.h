#pragma once

#include "battle/physics/lite_rigidbody.h"

namespace plinth {

class Unit;

/// One act of an entity upon a unit, announced before and after. Its maker applies it at once and drops it.
class Effect {
public:
    virtual ~Effect() = default;

    /// The unit that strikes, or the projectile of a ranged hit.
    Entity& Source() const { return _source; }
    Unit& Target() const { return _target; }

    virtual void Apply() = 0;

protected:
    Effect(Entity& source, Unit& target) : _source(source), _target(target) {}

private:
    Entity& _source;
    Unit& _target;
};

enum class DamageEffectType { Normal = 0, Increase = 1, Decrease = 2, Healing = 3 };

/// A hit or, with negative damage, a heal. Abilities change it as it is announced; it checks nothing of its target.
class DamageEffect final : public Effect {
public:
    /// Rolls for a critical hit, and so draws from the battle dice, whatever the chance.
    DamageEffect(Entity& source, Unit& target, int damage);

    /// The source, or the source's launcher; null when that is no unit.
    const Unit* Attacker() const;

    /// Before the critical multiplier.
    float ExpectDamage() const { return _expectDamage; }
    void SetExpectDamage(float damage) { _expectDamage = damage; }
    /// What the target has lost, once applied.
    int FinalDamage() const { return _finalDamage; }

    DamageEffectType Type() const { return _effectType; }
    void SetType(DamageEffectType type) { _effectType = type; }
    /// Makes the hit critical at this rate, whatever was rolled.
    void Critical(float rate);

    void Apply() override;

private:
    float _expectDamage;
    float _criticalRate = 1;
    int _finalDamage = 0;
    DamageEffectType _effectType = DamageEffectType::Normal;
};

/// A push.
class ForceEffect final : public Effect {
public:
    ForceEffect(Entity& source, Unit& target, Vec3 forceValue, kForceMode forceMode)
        : Effect(source, target), ForceValue(forceValue), ForceMode(forceMode) {}

    void Apply() override;

    Vec3 ForceValue;
    kForceMode ForceMode;
};

}  // namespace plinth
