#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/entities/effect.h"
#include "battle/projectiles/projectile.h"

namespace plinth {

/// An ability that is all show: it has its effect played on every unit that its own unit's projectiles hit.
class ImpactAbility : public ListeningAbility {
public:
    explicit ImpactAbility(const AbilityTableData& row)
        : ListeningAbility(row, {NotificationName::NotifyPostDamageApply}) {}

private:
    void Notify(const Notification& notification) final {
        const auto& hit = notification.Data<DamageEffect>();
        const Projectile* projectile = hit.Source().As<Projectile>();
        if (projectile && projectile->Launcher() == &Host()) AnnounceHit(hit.Target());
    }
};

}  // namespace plinth
