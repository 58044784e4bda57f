#pragma once

#include <functional>

#include "battle/entities/unit.h"
#include "core/tables/battle_rows.h"

namespace plinth {

/// Something on its way from a unit to its target. Each kind flies by its own rule and calls back when it arrives; it
/// deals no damage itself.
class Projectile : public Entity {
public:
    static constexpr kEntityClass kClass = kEntityClass::Projectile;

    explicit Projectile(const ProjectileTableData& tableData) : Entity(kClass), _tableData(tableData) {}

    const ProjectileTableData& TableData() const { return _tableData; }

    /// Takes the launcher, the target, and the points between which to fly as they are now.
    void Aim(Unit& launcher, Unit& target);
    Unit* Launcher() const { return _launcher; }
    Unit* Target() const { return _target; }
    /// Turns it on another unit in flight.
    void SetTarget(Unit& target) { _target = &target; }
    Vec3 LauncherPoint() const { return _launcherPoint; }
    Vec3 TargetPoint() const { return _targetPoint; }

    void Init() override;
    /// For one that has been aimed.
    virtual void Launch();
    /// Ends one that has done its work.
    void Finish();

    std::function<void()> OnLaunch;
    /// Gets the entity touched, or null from a kind that hits a place. Unless it calls Finish, the flight goes on.
    std::function<void(Entity* touched)> OnImpact;

protected:
    void Impact(Entity* touched) const;
    float SpeedPerFrame() const { return Float(PropertyKey::ProjectileSpeedPerFrame).Value(); }

private:
    const ProjectileTableData& _tableData;
    Unit* _launcher = nullptr;
    Unit* _target = nullptr;
    Vec3 _launcherPoint;
    Vec3 _targetPoint;
};

}  // namespace plinth
