#pragma once

#include <span>

#include "battle/entities/unit.h"

namespace plinth {

/// A fighting unit: it marches on the enemy nexus and takes on whatever it meets. It decides when to strike; what a
/// strike does is up to its abilities.
class TheTroop : public Unit {
public:
    explicit TheTroop(const UnitTableData& tableData) : Unit(tableData) {}

    void Init() override;
    void Tick() override;

protected:
    /// Sets the Target, and tells whether there is one.
    virtual bool SearchTarget();
    /// The one to attack among enemies in alert range: at least one, in order of creation.
    virtual Unit* ChooseTarget(std::span<Unit* const> enemies) const;

private:
    void InitStateMachine();
    void InitAbility();

    bool TargetInRange() const;
    bool WeaponIsReady() const;
    void WalkAlong(Vec3 offset);
    void SetAltitude(float y);

    void IdleStep();
    void AttackStep();
    void MoveStep();
    void PursueStep();
    void FloatingStep();
};

}  // namespace plinth
