#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Softens the projectile hits that its unit takes.
class AbilPavise final : public ListeningAbility {
public:
    explicit AbilPavise(const AbilityTableData& row)
        : ListeningAbility(row, {NotificationName::NotifyPreDamageApply}) {}

private:
    void Notify(const Notification& notification) override {
        auto& hit = notification.Data<DamageEffect>();
        if (!IsHost(hit.Target()) || hit.Source().EntityClass() != kEntityClass::Projectile) return;

        // Before the critical multiplier, so a critical arrow is softened too.
        hit.SetExpectDamage(hit.ExpectDamage() * _damageFactor);
        AnnounceCast();
    }

    const float _damageFactor = (100 - Param(0)) / 100;
};

}  // namespace plinth
