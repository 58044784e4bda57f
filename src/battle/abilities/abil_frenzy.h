/*
 * Keeps one endless buff on the host whose stack count mirrors the percentage of health lost. The
 * tick updates the count, and the buff's OnStacks callback turns it into weapon and movement
 * factors. Healing lowers the count again, and the speed with it.
 */
#pragma once

#include "battle/abilities/ability_effects.h"

namespace plinth {

/// Its unit strikes and runs the faster the more health it has lost: one stack for each percent.
class AbilFrenzy final : public Ability {
public:
    explicit AbilFrenzy(const AbilityTableData& row) : Ability(row) {}

    void OnLoad(Unit& host) override {
        auto frenzy = MakeBuff(host, Buff::kForever);
        frenzy->SetMaxStacks(100);
        frenzy->OnAttach = [this](Buff& buff, Entity&) { Quicken(buff, 0); };
        frenzy->OnStacks = [this](Buff& buff, Entity&) { Quicken(buff, buff.Stacks()); };
        frenzy->OnDetach = RemoveScaling;
        Buff::Install(host, std::move(frenzy));
    }

    void Tick(Unit& host) override {
        Buff* frenzy = host.HasBuff(Entry());
        if (!frenzy) return;

        const auto lost = static_cast<float>(SaturatingSub(host.HealthMax(), host.Health()));
        // With 200 of 300 health left, 100 * 100 / 300 gives 33 stacks. An unchanged count is not
        // set again.
        const int percentLost = ToInt(lost * 100 / static_cast<float>(host.HealthMax()));
        if (percentLost != frenzy->Stacks()) frenzy->SetStacks(percentLost);
    }

private:
    void Quicken(Buff& buff, int stacks) const {
        ScaleWeaponRate(buff, 1 + _weaponRatePerStack * static_cast<float>(stacks));
        ScaleMovementSpeed(buff, 1 + _movementSpeedPerStack * static_cast<float>(stacks));
    }

    // Hundredths of a percent per stack: 50 gives 0.005, so 100 stacks make the factor 1.5.
    const float _weaponRatePerStack = Param(0) / 10000;
    const float _movementSpeedPerStack = Param(1) / 10000;
};

}  // namespace plinth
