#pragma once

#include <algorithm>

#include "battle/abilities/listening_ability.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Heals its unit by a share of the damage that it deals with its own hands. A critical hit heals no more.
class AbilSuckBlood final : public ListeningAbility {
public:
    explicit AbilSuckBlood(const AbilityTableData& row)
        : ListeningAbility(row, {NotificationName::NotifyPostDamageApply}) {}

private:
    void Notify(const Notification& notification) override {
        const auto& hit = notification.Data<DamageEffect>();
        if (!IsHost(hit.Source())) return;

        const int heal = ToInt(_percent * hit.ExpectDamage() / 100);
        Host().SetHealth(std::min(Host().HealthMax(), SaturatingAdd(Host().Health(), heal)));
        AnnounceCast();
    }

    const float _percent = Param(0);
};

}  // namespace plinth
