/*
 * Turns two notifications into an ambush. Entering Idle for the first time installs an endless
 * invisibility buff, and the presence of that buff is what later marks a hit as the first strike.
 * That hit is made critical and removes the buff, so later hits pass unchanged.
 */
#pragma once

#include "battle/abilities/listening_ability.h"
#include "battle/entities/effect.h"

namespace plinth {

/// Hides its unit from the start of the fight until its first strike, which is critical.
class AbilAmbush final : public ListeningAbility {
public:
    explicit AbilAmbush(const AbilityTableData& row)
        : ListeningAbility(row, {NotificationName::NotifyEntityEnterState, NotificationName::NotifyPreDamageApply}) {}

private:
    void Notify(const Notification& notification) override {
        // The name decides which type Data may be read as, so a further notification in the
        // constructor's list needs its own branch here.
        if (notification.name == NotificationName::NotifyPreDamageApply) {
            OnHit(notification.Data<DamageEffect>());
        } else if (IsHost(notification.Data<Entity>())) {
            OnHostEnteredState();
        }
    }

    void OnHostEnteredState() {
        if (Host().State() == EntityState::Idle && !_used) {
            auto hiding = MakeBuff(Host(), Buff::kForever);
            hiding->Ruler = EntityMark::Invisible;
            Buff::Install(Host(), std::move(hiding));
            // Keeps a later return to Idle from hiding the unit again.
            _used = true;
        } else if (Host().State() == EntityState::Attack && Host().HasBuff(Entry())) {
            AnnounceCast();
        }
    }

    void OnHit(DamageEffect& hit) const {
        if (!IsHost(hit.Source())) return;
        if (Buff* hiding = Host().HasBuff(Entry())) {
            hit.Critical(_criticalRate);
            Buff::Uninstall(Host(), *hiding);
        }
    }

    // A parameter of 250 gives 2.5.
    const float _criticalRate = Param(0) / 100;
    bool _used = false;
};

}  // namespace plinth
