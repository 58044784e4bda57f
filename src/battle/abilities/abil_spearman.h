/*
 * Acts on the notice sent before damage is applied, and gives the critical rate to blows that the
 * unit itself lands on giants other than buildings.
 */
#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Makes every strike of its unit on a giant troop critical.
class AbilSpearman final : public ListeningAbility {
public:
    explicit AbilSpearman(const AbilityTableData& row)
        : ListeningAbility(row, {NotificationName::NotifyPreDamageApply}) {}

private:
    void Notify(const Notification& notification) override {
        auto& hit = notification.Data<DamageEffect>();
        const Unit& target = hit.Target();
        // A projectile is the source of its own hit, so its damage fails IsHost.
        if (IsHost(hit.Source()) && target.TableData().Giant && !target.HasSort(EntitySort::Building)) {
            hit.Critical(_criticalRate);
        }
    }

    // The row holds a percentage: 150 becomes a rate of 1.5.
    const float _criticalRate = Param(0) / 100;
};

}  // namespace plinth
